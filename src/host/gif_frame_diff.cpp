#include "host/gif_frame_diff.hpp"

#include <algorithm>
#include <cstring>

namespace sundotte {

GifCanvas::GifCanvas(RecordSize size)
    : height_(gif_canvas_height(size)),
      graphics_(gif_scaling(false, size)),
      text_(gif_scaling(true, size)) {}

ColourChangeTable colour_change_table(const ShownPicture& before, const ShownPicture& after) {
  ColourChangeTable table{};
  for (int b = 0; b < 16; ++b) {
    for (int a = 0; a < 16; ++a) table[b << 4 | a] = before.palette[b] != after.palette[a];
  }
  return table;
}

namespace {

struct RowChange {
  int first = -1;  // canvas columns; first == -1: nothing changed
  int last = -1;
};

}  // namespace

CanvasBox GifCanvas::changed_box(const ShownPicture& before, const ShownPicture& after) const {
  const GifScaling& from = scaling(before);
  const GifScaling& to = scaling(after);
  const ColourChangeTable changes = colour_change_table(before, after);
  const bool same_screen = before.text_screen == after.text_screen;
  const bool same_colours = same_screen && before.palette == after.palette;

  int top = -1;
  int bottom = -1;
  int left = width();
  int right = -1;
  RowChange row_change;
  int last_from_row = -1;
  int last_to_row = -1;
  for (int y = 0; y < height_; ++y) {
    const int from_row = from.rows[y];
    const int to_row = to.rows[y];
    // A source row copied onto several canvas rows changes them all alike.
    if (from_row != last_from_row || to_row != last_to_row) {
      last_from_row = from_row;
      last_to_row = to_row;
      row_change = {};
      const std::uint8_t* b = before.pixels.data() + from_row * before.width;
      const std::uint8_t* a = after.pixels.data() + to_row * after.width;
      if (same_colours && std::memcmp(a, b, after.width) == 0) continue;
      for (int x = 0; x < width(); ++x) {
        if (changes[b[from.columns[x]] << 4 | a[to.columns[x]]]) {
          if (row_change.first < 0) row_change.first = x;
          row_change.last = x;
        }
      }
    }
    if (row_change.first < 0) continue;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, row_change.first);
    right = std::max(right, row_change.last);
  }
  if (top < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace sundotte
