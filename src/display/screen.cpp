// The screen model's rules: set_pages with its three cases, clearing, the cursor, and
// text output with its pending wrap and the scrolling of rows 1-24.
#include "display/screen.hpp"

#include <algorithm>
#include <string>

#include "display/font.hpp"
#include "display/program_exit.hpp"

namespace sundotte {
namespace {

constexpr int window_last_row = 24;  // rows 1-24 scroll, row 25 never moves
constexpr int cell_size = 8;         // graphics text cells are 8x8 pixels

bool graphics(const DisplayState& display) {
  return display.mode == ScreenMode::graphics;
}

int line_width(const DisplayState& display) {
  return graphics(display) ? graphics_columns : text_columns;
}

// Each graphics page keeps its own cursor, so the reference follows the active page and a call
// after set_pages may give a different one.
TextCursor& cursor(DisplayState& display) {
  return graphics(display) ? display.cursors[display.active_page] : display.text_screen.cursor;
}

void check_page(const char* service, i16 page) {
  if (page < 0 || page >= page_count) {
    fatal_error(std::string(service) + ": page " + std::to_string(page) + " is not 0-7");
  }
}

void reset_colours(DisplayState& display) {
  display.text_colour = 15;
  display.default_drawing_colour = 15;
  display.current_drawing_colour = 15;
}

void reset_pen_and_turn(DisplayState& display) {
  display.pen = Point{160, 100};
  display.fraction_x = 128;
  display.fraction_y = 128;
  display.turn.reset();
  display.scale = 0;
}

// Leaves active_page and visual_page to its caller, set_pages, and the text screen's cells and
// cursor as they were.
void switch_graphics_mode_on(DisplayState& display) {
  display.mode = ScreenMode::graphics;
  display.graphics_used = true;
  for (Page& page : display.pages) page.pixels.fill(0);
  display.attribute_table = graphics_attribute_table();
  display.border = 0;
  display.dac = graphics_dac();
  reset_colours(display);
  display.cursors.fill(TextCursor{});
  reset_pen_and_turn(display);
}

void blank_text_screen(TextScreen& screen) {
  screen.cells.fill(TextCell{});
  screen.cursor = TextCursor{};
}

// Rows 1-24 of the active page move up one text row; row 24 becomes blank.
void scroll_window(DisplayState& display) {
  if (graphics(display)) {
    Page& page = display.active();
    auto* pixels = page.pixels.data();
    const int row_bytes = screen_width * cell_size;
    const int moved = row_bytes * (window_last_row - 1);
    // Source and target overlap; the forward copy works because the target starts before the
    // source. At 320 pixels a line, a text row is 2560 bytes, so rows 2-24 move as 58880 bytes and
    // the 2560 after them are blanked.
    std::copy(pixels + row_bytes, pixels + row_bytes + moved, pixels);
    std::fill(pixels + moved, pixels + moved + row_bytes, std::uint8_t{0});
  } else {
    TextScreen& screen = display.text_screen;
    // Goes from the top down, so that each row is read before it is overwritten.
    for (int row = 1; row < window_last_row; ++row) {
      for (int column = 1; column <= text_columns; ++column) {
        screen.at(row, column) = screen.at(row + 1, column);
      }
    }
    for (int column = 1; column <= text_columns; ++column) {
      screen.at(window_last_row, column) = TextCell{};
    }
  }
}

void line_break(DisplayState& display) {
  TextCursor& at = cursor(display);
  at.column = 1;
  // Row 25 takes this branch too: a break there scrolls rows 1-24 and puts the cursor on row 24.
  if (at.row >= window_last_row) {
    scroll_window(display);
    at.row = window_last_row;
  } else {
    ++at.row;
  }
}

// The whole cell is rewritten: glyph pixels in the text colour, the rest attribute 0.
void draw_character(DisplayState& display, TextCursor at, std::uint8_t character) {
  if (graphics(display)) {
    const Glyph8& glyph = glyph8(character);
    Page& page = display.active();
    // Cells count from 1, so row 25, column 40 starts at pixel (312, 192). A column past the row's
    // end would fall outside the page, which is why print_text breaks the line before drawing.
    const int left = cell_size * (at.column - 1);
    const int top = cell_size * (at.row - 1);
    for (int y = 0; y < cell_size; ++y) {
      for (int x = 0; x < cell_size; ++x) {
        const bool set = (glyph[y] & (0x80 >> x)) != 0;
        page.at(left + x, top + y) = set ? display.text_colour : 0;
      }
    }
  } else {
    display.text_screen.at(at.row, at.column) = TextCell{character, display.text_screen.colour};
  }
}

}  // namespace

std::uint8_t text_attribute(const DisplayState& display) {
  return graphics(display) ? display.text_colour : display.text_screen.colour;
}

PagesCase set_pages(DisplayState& display, i16 active, i16 visual) {
  // Both numbers are checked before any write, so a bad one throws with the display state
  // untouched.
  check_page("set_pages", active);
  check_page("set_pages", visual);
  // Naming the pages already in use keeps the colours. Other page changes within the graphics mode
  // set them back to 15 but leave pixels, cursors and pen alone.
  if (graphics(display) && active == display.active_page && visual == display.visual_page) {
    return PagesCase::unchanged;
  }
  // Noted before the switch, which changes the mode that graphics() reads.
  const bool switching = !graphics(display);
  if (switching) switch_graphics_mode_on(display);
  reset_colours(display);
  display.active_page = active;
  display.visual_page = visual;
  return switching ? PagesCase::mode_switched : PagesCase::pages_changed;
}

void clear_page(DisplayState& display) {
  if (!graphics(display)) {
    blank_text_screen(display.text_screen);
    return;
  }
  // Only the active page is blanked. The text colour stays, and the current drawing colour goes
  // back to the default one.
  display.active().pixels.fill(0);
  display.cursors[display.active_page] = TextCursor{};
  reset_pen_and_turn(display);
  display.current_drawing_colour = display.default_drawing_colour;
}

void set_text_cursor(DisplayState& display, i16 row, i16 column) {
  if (row < 1 || row > text_rows) {
    fatal_error("set_text_cursor: row " + std::to_string(row) + " is not 1-25");
  }
  const int width = line_width(display);
  // Column width + 1, the pending wrap, is refused here, and a call that succeeds drops a wrap
  // left by earlier printing.
  if (column < 1 || column > width) {
    fatal_error("set_text_cursor: column " + std::to_string(column) + " is not 1-" +
                std::to_string(width));
  }
  cursor(display) = TextCursor{row, column};
}

void set_text_color(DisplayState& display, i16 colour) {
  if (colour < 0 || colour > 15) {
    fatal_error("set_text_color: colour " + std::to_string(colour) + " is not 0-15");
  }
  if (graphics(display)) {
    display.text_colour = static_cast<std::uint8_t>(colour);
    display.default_drawing_colour = static_cast<std::uint8_t>(colour);
  } else {
    display.text_screen.colour = static_cast<std::uint8_t>(colour);  // on black
  }
}

void print_text(DisplayState& display, std::string_view text) {
  const int width = line_width(display);
  const auto length = static_cast<long>(text.size());
  // Text that does not fit in the rest of the row starts on a new one, unless the cursor is
  // already at column 1. On a 40-column row at column 38, three characters stay (37 + 3 = 40) and
  // four break first (37 + 4 = 41).
  if (cursor(display).column - 1 + length > width && cursor(display).column > 1) {
    line_break(display);
  }
  for (const char character : text) {
    // Filling the last column leaves the cursor at width + 1; the break waits for the next
    // character, so text ending exactly at the edge does not scroll yet.
    if (cursor(display).column > width) line_break(display);  // pending wrap
    TextCursor& at = cursor(display);
    draw_character(display, at, static_cast<std::uint8_t>(character));
    ++at.column;
  }
}

void print_line(DisplayState& display, std::string_view text) {
  print_text(display, text);
  // Also settles a wrap left pending by a full row, so no blank row follows it.
  line_break(display);
}

// A command longer than a row goes on at the start of the next, as DOS echoed it.
void show_prompt(DisplayState& display, std::string_view typed) {
  TextScreen& screen = display.text_screen;
  const std::string line = "C:\\>" + std::string(typed);
  // The last row is kept free for the cursor; characters beyond this room are dropped.
  const std::size_t room = static_cast<std::size_t>(text_columns) * (text_rows - 1);
  for (std::size_t i = 0; i < line.size() && i < room; ++i) {
    screen.at(static_cast<int>(i / text_columns) + 1, static_cast<int>(i % text_columns) + 1) =
        TextCell{static_cast<std::uint8_t>(line[i]), 7};
  }
  const std::size_t shown = std::min(line.size(), room);
  // The prompt alone makes shown at least 4, so shown - 1 cannot wrap around. With 80 columns, 80
  // characters put the cursor on row 2, 81 on row 3 and a full 1920 on row 25.
  screen.cursor = TextCursor{static_cast<i16>((shown - 1) / text_columns + 2), 1};
}

void restore_text_screen(DisplayState& display) {
  display.mode = ScreenMode::text;
  display.active_page = 0;
  display.visual_page = 0;
  display.attribute_table = text_attribute_table();
  display.border = 0;
  display.dac = text_dac();
  TextScreen& screen = display.text_screen;
  // Homes the cursor as well, so it comes before the prompt is written and the cursor placed after
  // it.
  blank_text_screen(screen);
  screen.colour = 7;
  const std::string_view prompt = "C:\\>";
  for (std::size_t i = 0; i < prompt.size(); ++i) {
    screen.at(1, static_cast<int>(i) + 1) = TextCell{static_cast<std::uint8_t>(prompt[i]), 7};
  }
  screen.cursor = TextCursor{1, static_cast<i16>(prompt.size() + 1)};
}

}  // namespace sundotte
