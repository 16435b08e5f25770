// set_pages with its three cases, clear_page, cursors and colours, and the fatal errors.
#include "display/screen.hpp"

#include <gtest/gtest.h>

#include "graphics_display.hpp"
#include "support/graphics_mode.hpp"

namespace sundotte {
namespace {

using test::fatal_message;
using test::in_graphics_mode;

// Every field is first set to something other than its reset value, so a reset that was left out
// shows up as a failure below.
TEST(SetPages, FirstCallSwitchesTheGraphicsModeOnAndResetsEverything) {
  DisplayState display = start_up_display();
  display.dac[7] = Rgb{0, 0, 0};  // the start fade's last write
  // Page 3 is neither the active nor the visual page of the call, so finding it blank shows that
  // clearing goes beyond those two.
  display.pages[3].at(10, 10) = 9;
  display.cursors[2] = TextCursor{5, 6};
  display.pen = Point{-4, 300};
  display.fraction_x = 3;
  display.turn = Turn{0.5f, 0.5f, -0.5f};
  display.scale = 8;
  display.text_colour = display.default_drawing_colour = display.current_drawing_colour = 3;

  EXPECT_EQ(set_pages(display, 2, 5), PagesCase::mode_switched);

  EXPECT_EQ(display.mode, ScreenMode::graphics);
  EXPECT_TRUE(display.graphics_used);
  EXPECT_EQ(display.active_page, 2);
  EXPECT_EQ(display.visual_page, 5);
  EXPECT_EQ(display.pages[3].at(10, 10), 0);
  EXPECT_EQ(display.attribute_table, graphics_attribute_table());
  EXPECT_EQ(display.dac, graphics_dac());
  // Entry 7 was black before the call; the switch loads the whole graphics palette over whatever a
  // fade left behind.
  EXPECT_EQ(display.dac[7], (Rgb{42, 42, 42}));
  EXPECT_EQ(display.cursors[2].row, 1);
  EXPECT_EQ(display.cursors[2].column, 1);
  // The centre of the 320 by 200 screen, where clear_page puts the pen as well.
  EXPECT_EQ(display.pen, (Point{160, 100}));
  EXPECT_EQ(display.fraction_x, 128);
  EXPECT_FALSE(display.turn.has_value());
  EXPECT_EQ(display.scale, 0);
  EXPECT_EQ(display.text_colour, 15);
  EXPECT_EQ(display.default_drawing_colour, 15);
  EXPECT_EQ(display.current_drawing_colour, 15);
}

// The display already has 0 as both active and visual page, so this call must leave everything
// alone. The drawing colour 9 differs from both the default 3 and the reset value 15, so a reset
// to either would be noticed.
TEST(SetPages, SamePagesAgainChangeNothing) {
  DisplayState display = in_graphics_mode();
  set_text_color(display, 3);
  display.current_drawing_colour = 9;
  display.dac[1] = Rgb{1, 2, 3};
  display.turn = Turn{};
  EXPECT_EQ(set_pages(display, 0, 0), PagesCase::unchanged);
  EXPECT_EQ(display.text_colour, 3);
  // In graphics mode set_text_color also sets the default drawing colour; on the text screen it
  // does not.
  EXPECT_EQ(display.default_drawing_colour, 3);
  EXPECT_EQ(display.current_drawing_colour, 9);
  EXPECT_EQ(display.dac[1], (Rgb{1, 2, 3}));
  EXPECT_TRUE(display.turn.has_value());
}

TEST(SetPages, OtherPagesResetColoursOnlyAndKeepDrawingPaletteAndTurn) {
  DisplayState display = in_graphics_mode();
  set_pages(display, 7, 5);
  display.active().at(1, 1) = 4;
  display.pages[0].at(2, 2) = 6;
  // Colours are set after the move to pages 7 and 5, since that change would itself put them back
  // to 15.
  set_text_color(display, 3);
  display.current_drawing_colour = 9;
  display.dac[3] = Rgb{1, 1, 1};
  display.pen = Point{12, 34};
  display.fraction_y = 7;
  display.turn = Turn{0.0f, 1.0f, -1.0f};
  display.scale = 4;

  EXPECT_EQ(set_pages(display, 0, 0), PagesCase::pages_changed);

  EXPECT_EQ(display.text_colour, 15);
  EXPECT_EQ(display.default_drawing_colour, 15);
  EXPECT_EQ(display.current_drawing_colour, 15);
  // Unlike the mode switch, a page change erases nothing: the page being left and the page being
  // entered both keep their pixels.
  EXPECT_EQ(display.pages[7].at(1, 1), 4);
  EXPECT_EQ(display.pages[0].at(2, 2), 6);
  EXPECT_EQ(display.dac[3], (Rgb{1, 1, 1}));
  EXPECT_EQ(display.pen, (Point{12, 34}));
  EXPECT_EQ(display.fraction_y, 7);
  ASSERT_TRUE(display.turn.has_value());
  EXPECT_EQ(display.turn->k1, 1.0f);
  EXPECT_EQ(display.scale, 4);
  // A change of the visual page alone is case 3 too.
  EXPECT_EQ(set_pages(display, 0, 1), PagesCase::pages_changed);
}

TEST(SetPages, EachPageKeepsItsOwnCursor) {
  DisplayState display = in_graphics_mode();
  set_text_cursor(display, 5, 7);
  set_pages(display, 1, 0);
  EXPECT_EQ(display.cursors[1].row, 1);
  // Text goes to the active page 1 although page 0 is the visible one. Two characters move its
  // cursor from column 1 to 3, and page 0's cursor stays at row 5, column 7.
  print_text(display, "AB");
  EXPECT_EQ(display.cursors[1].column, 3);
  set_pages(display, 0, 0);
  print_text(display, "X");
  EXPECT_EQ(display.cursors[0].row, 5);
  EXPECT_EQ(display.cursors[0].column, 8);
  // Rows and columns count from 1 in cells of 8 by 8 pixels, so column 7 starts at x = 48 and row
  // 5 at y = 32. The colour is 15 because the page changes reset it.
  EXPECT_EQ(display.pages[0].at(8 * 6, 8 * 4), 15);  // the X's top left, row 5 column 7
  EXPECT_EQ(display.cursors[1].column, 3);
}

TEST(ClearPage, ClearsTheActivePageOnlyAndResetsPenTurnAndColour) {
  DisplayState display = in_graphics_mode();
  for (Page& page : display.pages) page.pixels.fill(6);
  // The active and visual pages differ on purpose: clearing has to follow the active page 3 and
  // leave the visible page 5, with its cursor, as it was.
  set_pages(display, 3, 5);
  set_text_color(display, 4);
  display.current_drawing_colour = 9;
  set_text_cursor(display, 10, 10);
  display.cursors[5] = TextCursor{3, 3};
  display.pen = Point{1, 2};
  display.fraction_x = display.fraction_y = 0;
  display.turn = Turn{};
  display.scale = 2;

  clear_page(display);

  for (int k = 0; k < page_count; ++k) {
    const std::uint8_t expected = k == 3 ? 0 : 6;
    EXPECT_EQ(display.pages[k].at(0, 0), expected) << k;
    EXPECT_EQ(display.pages[k].at(319, 199), expected) << k;
  }
  EXPECT_EQ(display.cursors[3].row, 1);
  EXPECT_EQ(display.cursors[3].column, 1);
  EXPECT_EQ(display.cursors[5].row, 3);
  EXPECT_EQ(display.pen, (Point{160, 100}));
  EXPECT_EQ(display.fraction_x, 128);
  EXPECT_EQ(display.fraction_y, 128);
  EXPECT_FALSE(display.turn.has_value());
  EXPECT_EQ(display.scale, 0);
  // The drawing colour returns to the default chosen by set_text_color, here 4, and not to 15 as
  // after a page change; the text colour is kept.
  EXPECT_EQ(display.current_drawing_colour, 4);
  EXPECT_EQ(display.text_colour, 4);
}

TEST(ClearPage, OnTheTextScreenBlanksAllRowsAndHomesTheCursor) {
  DisplayState display = start_up_display();
  show_prompt(display, "sundotte /?");
  // Marks the last cell of the screen, so that a clear covering only the prompt's rows would be
  // caught.
  display.text_screen.at(25, 80) = TextCell{'Z', 7};
  clear_page(display);
  for (const TextCell& cell : display.text_screen.cells) EXPECT_EQ(cell.character, ' ');
  EXPECT_EQ(display.text_screen.cursor.row, 1);
  EXPECT_EQ(display.text_screen.cursor.column, 1);
  EXPECT_EQ(display.mode, ScreenMode::text);
}

TEST(SetTextColor, OnTheTextScreenSetsTheForegroundOnly) {
  DisplayState display = start_up_display();
  set_text_color(display, 5);
  print_text(display, "A");
  EXPECT_EQ(display.text_screen.at(1, 1).attribute, 5);
  EXPECT_EQ(display.default_drawing_colour, 15);
}

// Each message must contain both the service's name and the rejected value. The cases sit just
// outside the accepted ranges: pages 0 to 7, rows 1 to 25, columns 1 to 40 in graphics mode,
// colours 0 to 15.
TEST(ScreenErrors, BadArgumentsAreFatalAndNameTheServiceAndValue) {
  struct Case {
    const char* what;
    std::function<void(DisplayState&)> call;
    const char* service;
    const char* value;
  };
  const Case cases[] = {
      {"active page 8", [](DisplayState& d) { set_pages(d, 8, 0); }, "set_pages", "8"},
      {"visual page -1", [](DisplayState& d) { set_pages(d, 0, -1); }, "set_pages", "-1"},
      {"row 0", [](DisplayState& d) { set_text_cursor(d, 0, 1); }, "set_text_cursor", "0"},
      {"row 26", [](DisplayState& d) { set_text_cursor(d, 26, 1); }, "set_text_cursor", "26"},
      {"column 41", [](DisplayState& d) { set_text_cursor(d, 1, 41); }, "set_text_cursor", "41"},
      {"column 0", [](DisplayState& d) { set_text_cursor(d, 1, 0); }, "set_text_cursor", "0"},
      {"colour 16", [](DisplayState& d) { set_text_color(d, 16); }, "set_text_color", "16"},
      {"colour -1", [](DisplayState& d) { set_text_color(d, -1); }, "set_text_color", "-1"},
  };
  for (const Case& c : cases) {
    // A fresh display for each case keeps one failed call from affecting the next.
    DisplayState display = in_graphics_mode();
    const std::string message = fatal_message([&] { c.call(display); });
    EXPECT_NE(message.find(c.service), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find(c.value), std::string::npos) << c.what << ": " << message;
  }
  // The text screen is 80 columns wide; a failed set_pages leaves the mode alone.
  DisplayState text = start_up_display();
  // The last cell of the text screen is accepted, though column 41 is already fatal in graphics
  // mode: the column limit depends on the current mode.
  set_text_cursor(text, 25, 80);
  fatal_message([&] { set_text_cursor(text, 1, 81); });
  // The active page 0 is valid and only the visual page is wrong, so both arguments must be
  // checked before the mode is switched.
  fatal_message([&] { set_pages(text, 0, 8); });
  EXPECT_EQ(text.mode, ScreenMode::text);
}

}  // namespace
}  // namespace sundotte
