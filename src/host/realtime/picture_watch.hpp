// Whether the monitor would show something else than it did at the last look: the mode,
// the shown page's attributes or the text screen's cells, and the colour of each
// attribute. Cheaper than building the shown picture, so the window can look every tick.
#pragma once

#include <array>
#include <cstdint>

#include "display/display_state.hpp"
#include "display/types.hpp"

namespace sundotte {

class PictureWatch {
 public:
  bool changed(const DisplayState& display) const;
  // What the display shows now is what was presented.
  void note(const DisplayState& display);

 private:
  bool noted_ = false;
  ScreenMode mode_ = ScreenMode::text;
  std::array<Rgb, 16> colours_{};
  Page page_{};
  std::array<TextCell, text_cells> cells_{};
};

}  // namespace sundotte
