// The one display state: screens, pages, attribute table, DAC, cursors, pen and
// draw-string state. Every drawing and text rule is a function of this record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "display/types.hpp"

namespace sundotte {

inline constexpr int screen_width = 320;
inline constexpr int screen_height = 200;
inline constexpr int page_count = 8;
inline constexpr int text_columns = 80;  // the start-up text screen
inline constexpr int text_rows = 25;
inline constexpr std::size_t page_pixels = std::size_t{screen_width} * screen_height;
inline constexpr std::size_t text_cells = std::size_t{text_columns} * text_rows;
inline constexpr int graphics_columns = 40;  // text grid of the graphics mode
inline constexpr int graphics_mode_number = 7;
inline constexpr int mode_aspect_256ths = 213;  // circles and turned moves shrink y by 213/256

// The clip window: the whole screen, never narrowed. Nothing is drawn outside it. Taken
// in 64 bits, so that a point far outside cannot wrap into it.
inline constexpr int clip_right = screen_width - 1;
inline constexpr int clip_bottom = screen_height - 1;
inline constexpr bool in_clip_window(std::int64_t x, std::int64_t y) {
  return x >= 0 && x <= clip_right && y >= 0 && y <= clip_bottom;
}

enum class ScreenMode { text, graphics };

// One page of the graphics mode: 320 x 200 attributes 0-15, row by row.
struct Page {
  std::array<std::uint8_t, page_pixels> pixels{};
  std::uint8_t& at(int x, int y) { return pixels[y * screen_width + x]; }
  std::uint8_t at(int x, int y) const { return pixels[y * screen_width + x]; }
};

// A text cursor, 1-based. column == line width + 1 is the pending-wrap state.
struct TextCursor {
  i16 row = 1;
  i16 column = 1;
};

struct TextCell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 7;
};

// The 80 x 25 colour text screen the program is started from and returns to.
struct TextScreen {
  std::array<TextCell, text_cells> cells{};
  TextCursor cursor;
  std::uint8_t colour = 7;  // foreground of following text; the background stays black
  TextCell& at(int row, int column) { return cells[(row - 1) * text_columns + (column - 1)]; }
  const TextCell& at(int row, int column) const {
    return cells[(row - 1) * text_columns + (column - 1)];
  }
};

// The draw-string turn: cos, sin / aspect and -(sin * aspect), each a single.
struct Turn {
  float c = 1.0f;
  float k1 = 0.0f;
  float k2 = 0.0f;
};

// What the drawing services have done so far, counted as they go: the pixels they wrote
// or examined and the draw-string commands they read. The period machine's cost of a
// call follows from these counts (machine.cpp); the picture does not depend on them.
struct Work {
  std::uint64_t pixels = 0;
  std::uint64_t commands = 0;
};

struct DisplayState {
  ScreenMode mode = ScreenMode::text;
  bool graphics_used = false;  // the graphics mode was switched on during the run
  int active_page = 0;
  int visual_page = 0;
  std::vector<Page> pages = std::vector<Page>(page_count);
  std::array<std::uint8_t, 16> attribute_table{};
  std::uint8_t border = 0;
  std::array<Rgb, 256> dac{};
  std::array<TextCursor, page_count> cursors{};
  TextScreen text_screen;
  std::uint8_t text_colour = 15;
  std::uint8_t default_drawing_colour = 15;
  std::uint8_t current_drawing_colour = 15;
  Point pen{160, 100};
  int fraction_x = 128;  // the pen fraction, 0-255 in 256ths of a pixel
  int fraction_y = 128;
  std::optional<Turn> turn;  // none after clear_page and the mode switch
  int scale = 0;             // draw-string S; 0: not set
  Work work;

  Page& active() { return pages[active_page]; }
  const Page& active() const { return pages[active_page]; }
  const Page& visual() const { return pages[visual_page]; }
};

// The state at program start: the text screen with the standard text-mode
// attribute table and DAC.
DisplayState start_up_display();

// The attribute tables and DACs each screen mode loads when it is set.
std::array<std::uint8_t, 16> text_attribute_table();
std::array<Rgb, 256> text_dac();
std::array<std::uint8_t, 16> graphics_attribute_table();
std::array<Rgb, 256> graphics_dac();

}  // namespace sundotte
