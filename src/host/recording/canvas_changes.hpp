// Which part of a recording's canvas a new picture changes: the bounding box of the canvas
// pixels whose shown colour differs. Attributes do not matter, only colours: a DAC write
// changes just the pixels of the attributes that show that entry, and a switch between
// the text screen and the graphics mode changes nothing where both show the same colour.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "display/picture.hpp"
#include "host/cli/host_options.hpp"
#include "host/recording/canvas_scaling.hpp"

namespace sundotte {

struct CanvasBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width == 0 || height == 0; }
  friend bool operator==(const CanvasBox&, const CanvasBox&) = default;
};

// The canvas of one recording size, with the layouts of both screens.
class RecordingCanvas {
 public:
  explicit RecordingCanvas(RecordSize size);

  int width() const { return width_; }
  int height() const { return height_; }
  CanvasBox whole() const { return {0, 0, width(), height()}; }
  const CanvasScaling& scaling(const ShownPicture& picture) const {
    return picture.text_screen ? text_ : graphics_;
  }

  // Empty when the two pictures look the same on the canvas.
  CanvasBox changed_box(const ShownPicture& before, const ShownPicture& after) const;

 private:
  // The canvas columns that show each source column: first and last, or -1 for none.
  struct SourceColumns {
    std::vector<int> first;
    std::vector<int> last;
  };
  static SourceColumns source_columns(const CanvasScaling& scaling, int source_width);
  CanvasBox changed_on_same_screen(const ShownPicture& before, const ShownPicture& after) const;
  CanvasBox changed_across_screens(const ShownPicture& before, const ShownPicture& after) const;

  int width_;
  int height_;
  CanvasScaling graphics_;
  CanvasScaling text_;
  SourceColumns graphics_columns_;
  SourceColumns text_columns_;
};

// For each pair (attribute before << 4 | attribute after): whether their colours differ.
using ColourChangeTable = std::array<bool, 256>;
ColourChangeTable colour_change_table(const ShownPicture& before, const ShownPicture& after);

}  // namespace sundotte
