/*
 * Finds the smallest rectangle of the canvas that covers the pixels whose colour differs between
 * two pictures. The constructor works out both screens' layouts and inverts their column maps
 * once; comparisons then only read them. changed_box searches by source pixel where both pictures
 * share a layout, and by canvas pixel where they do not. Either search looks colours up by
 * attribute pair and gathers the extents in BoxBounds.
 */
#include "host/recording/canvas_changes.hpp"

#include <algorithm>
#include <cstring>

namespace sundotte {

// Members are initialised in the order they are declared, so both layouts must stay declared
// before the column maps built from them.
RecordingCanvas::RecordingCanvas(RecordSize size)
    : width_(recording_canvas_width(size)),
      height_(recording_canvas_height(size)),
      graphics_(canvas_scaling(false, size)),
      text_(canvas_scaling(true, size)),
      graphics_columns_(source_columns(graphics_, screen_width)),
      text_columns_(source_columns(text_, text_columns * text_cell_width)) {}

RecordingCanvas::SourceColumns RecordingCanvas::source_columns(const CanvasScaling& scaling,
                                                               int source_width) {
  SourceColumns columns{std::vector<int>(source_width, -1), std::vector<int>(source_width, -1)};
  for (int x = 0; x < static_cast<int>(scaling.columns.size()); ++x) {
    const int source = scaling.columns[x];
    // x rises, so the first hit stays in first while each later one overwrites last: with graphics
    // pixels two canvas columns wide, source column 3 gets 6 and 7.
    if (columns.first[source] < 0) columns.first[source] = x;
    columns.last[source] = x;
  }
  return columns;
}

ColourChangeTable colour_change_table(const ShownPicture& before, const ShownPicture& after) {
  ColourChangeTable table{};
  for (int b = 0; b < 16; ++b) {
    // Before 3 and after 5 land at 3 << 4 | 5 = 53; attributes must be below 16 to stay within the
    // table.
    for (int a = 0; a < 16; ++a) table[b << 4 | a] = before.palette[b] != after.palette[a];
  }
  return table;
}

namespace {

// Accumulates the rows and columns of the changed pixels.
struct BoxBounds {
  int top = -1;
  int bottom = -1;
  int left = 1 << 30;
  int right = -1;

  void add(int y, int first_x, int last_x) {
    if (top < 0) top = y;
    // Rows must be added from top to bottom, since the latest one simply becomes the bottom.
    bottom = y;
    left = std::min(left, first_x);
    right = std::max(right, last_x);
  }
  CanvasBox box() const {
    if (top < 0) return {};
    // Both ends are inclusive, hence the + 1: rows 4 to 6 and columns 10 to 13 give {10, 4, 4, 3}.
    return {left, top, right - left + 1, bottom - top + 1};
  }
};

}  // namespace

CanvasBox RecordingCanvas::changed_box(const ShownPicture& before,
                                       const ShownPicture& after) const {
  if (before.text_screen == after.text_screen) return changed_on_same_screen(before, after);
  return changed_across_screens(before, after);
}

// Both pictures have the same layout: compare source rows once, however many canvas rows
// show them, and find the outermost changed source pixels that the canvas shows.
CanvasBox RecordingCanvas::changed_on_same_screen(const ShownPicture& before,
                                                  const ShownPicture& after) const {
  const CanvasScaling& scaling = this->scaling(after);
  const SourceColumns& columns = after.text_screen ? text_columns_ : graphics_columns_;
  const ColourChangeTable changes = colour_change_table(before, after);
  const bool same_colours = before.palette == after.palette;
  const int width = after.width;

  BoxBounds bounds;
  int last_row = -1;
  int first_x = -1;
  int last_x = -1;
  for (int y = 0; y < height_; ++y) {
    const int row = scaling.rows[y];
    if (row != last_row) {
      last_row = row;
      first_x = -1;
      const std::uint8_t* b = before.pixels.data() + std::ptrdiff_t{row} * width;
      const std::uint8_t* a = after.pixels.data() + std::ptrdiff_t{row} * width;
      // Equal attributes mean equal colours only under equal palettes. Leaving here keeps first_x
      // at -1, so the canvas rows that repeat this source row add nothing either.
      if (same_colours && std::memcmp(a, b, width) == 0) continue;
      const auto changed = [&](int x) {
        // A source column that the canvas does not show must not widen the box; it has no canvas
        // column to give.
        return columns.first[x] >= 0 && changes[b[x] << 4 | a[x]];
      };
      int left = 0;
      while (left < width && !changed(left)) ++left;
      if (left == width) continue;
      // This search needs no bound: it stops at left at the latest.
      int right = width - 1;
      while (!changed(right)) --right;
      first_x = columns.first[left];
      last_x = columns.last[right];
    }
    if (first_x >= 0) bounds.add(y, first_x, last_x);
  }
  return bounds.box();
}

// The text screen against the graphics mode: canvas pixel by canvas pixel, each pair of
// source rows once.
CanvasBox RecordingCanvas::changed_across_screens(const ShownPicture& before,
                                                  const ShownPicture& after) const {
  const CanvasScaling& from = scaling(before);
  const CanvasScaling& to = scaling(after);
  const ColourChangeTable changes = colour_change_table(before, after);

  BoxBounds bounds;
  int last_from_row = -1;
  int last_to_row = -1;
  int first_x = -1;
  int last_x = -1;
  for (int y = 0; y < height_; ++y) {
    const int from_row = from.rows[y];
    const int to_row = to.rows[y];
    // At 4:3, canvas rows 2 and 3 both pair text row 2 with graphics row 1, so row 3 reuses the
    // extent found for row 2.
    if (from_row != last_from_row || to_row != last_to_row) {
      last_from_row = from_row;
      last_to_row = to_row;
      first_x = -1;
      const std::uint8_t* b = before.pixels.data() + std::ptrdiff_t{from_row} * before.width;
      const std::uint8_t* a = after.pixels.data() + std::ptrdiff_t{to_row} * after.width;
      for (int x = 0; x < width(); ++x) {
        if (changes[b[from.columns[x]] << 4 | a[to.columns[x]]]) {
          if (first_x < 0) first_x = x;
          last_x = x;
        }
      }
    }
    if (first_x >= 0) bounds.add(y, first_x, last_x);
  }
  return bounds.box();
}

}  // namespace sundotte
