// The screen model: switching to the graphics mode and between pages, clearing, the
// text cursor and colour, and text output on either screen. Each rule works on the
// display state alone.
#pragma once

#include <string_view>

#include "display/display_state.hpp"
#include "display/types.hpp"

namespace sundotte {

// What a set_pages call did: nothing, switched the graphics mode on (and set the
// pages), or only changed pages.
enum class PagesCase { unchanged, mode_switched, pages_changed };

PagesCase set_pages(DisplayState& display, i16 active, i16 visual);
void clear_page(DisplayState& display);
void set_text_cursor(DisplayState& display, i16 row, i16 column);
void set_text_color(DisplayState& display, i16 colour);
void print_text(DisplayState& display, std::string_view text);
void print_line(DisplayState& display, std::string_view text);

// The DOS prompt and the command as typed, on the first row of the text screen, the
// cursor on the row below: the screen the program is started from.
void show_prompt(DisplayState& display, std::string_view typed);

// The text mode set again at the end of the run: the text screen cleared with the
// prompt on its first row, the text attribute table and DAC back.
void restore_text_screen(DisplayState& display);

// The attribute that text output on the current screen writes.
std::uint8_t text_attribute(const DisplayState& display);

}  // namespace sundotte
