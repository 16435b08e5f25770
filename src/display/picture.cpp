// What the monitor shows: the visual page in the graphics mode, the cells of the text
// screen drawn with the 8x16 font otherwise; each attribute's colour comes through the
// attribute table and the DAC.
#include "display/picture.hpp"

#include "display/font.hpp"

namespace sundotte {

std::array<Rgb, 16> attribute_colours(const DisplayState& display) {
  std::array<Rgb, 16> palette{};
  for (int a = 0; a < 16; ++a) palette[a] = display.dac[display.attribute_table[a]];
  return palette;
}

namespace {

ShownPicture graphics_picture(const DisplayState& display) {
  ShownPicture picture;
  picture.width = screen_width;
  picture.height = screen_height;
  const auto& pixels = display.visual().pixels;
  picture.pixels.assign(pixels.begin(), pixels.end());
  return picture;
}

// Cells of 9x16 pixels: the glyph in the eight left columns, the ninth always blank,
// the background black. No cursor is drawn.
ShownPicture text_picture(const DisplayState& display) {
  ShownPicture picture;
  picture.text_screen = true;
  picture.width = text_columns * text_cell_width;
  picture.height = text_rows * text_cell_height;
  picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
  for (int row = 1; row <= text_rows; ++row) {
    for (int column = 1; column <= text_columns; ++column) {
      const TextCell& cell = display.text_screen.at(row, column);
      const Glyph16& glyph = glyph16(cell.character);
      const std::uint8_t foreground = cell.attribute & 0x0F;
      const int left = (column - 1) * text_cell_width;
      const int top = (row - 1) * text_cell_height;
      for (int y = 0; y < text_cell_height; ++y) {
        for (int x = 0; x < 8; ++x) {
          if ((glyph[y] & (0x80 >> x)) != 0) {
            picture.pixels[static_cast<std::size_t>(top + y) * picture.width + left + x] =
                foreground;
          }
        }
      }
    }
  }
  return picture;
}

}  // namespace

ShownPicture shown_picture(const DisplayState& display) {
  ShownPicture picture =
      display.mode == ScreenMode::graphics ? graphics_picture(display) : text_picture(display);
  picture.palette = attribute_colours(display);
  return picture;
}

}  // namespace sundotte
