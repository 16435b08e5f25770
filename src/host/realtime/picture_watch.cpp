#include "host/realtime/picture_watch.hpp"

namespace sundotte {

namespace {

bool same_colours(const DisplayState& display, const std::array<Rgb, 16>& colours) {
  for (int a = 0; a < 16; ++a) {
    if (display.dac[display.attribute_table[a]] != colours[a]) return false;
  }
  return true;
}

bool same_cells(const TextScreen& screen, const std::array<TextCell, text_cells>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (screen.cells[i].character != cells[i].character ||
        screen.cells[i].attribute != cells[i].attribute) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool PictureWatch::changed(const DisplayState& display) const {
  if (!noted_ || display.mode != mode_ || !same_colours(display, colours_)) return true;
  if (display.mode == ScreenMode::graphics) return display.visual().pixels != page_.pixels;
  return !same_cells(display.text_screen, cells_);
}

void PictureWatch::note(const DisplayState& display) {
  noted_ = true;
  mode_ = display.mode;
  for (int a = 0; a < 16; ++a) colours_[a] = display.dac[display.attribute_table[a]];
  if (display.mode == ScreenMode::graphics) {
    page_.pixels = display.visual().pixels;
  } else {
    cells_ = display.text_screen.cells;
  }
}

}  // namespace sundotte
