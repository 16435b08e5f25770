// Text output on both screens: cells, wrapping, pending wrap and scrolling.
#include <gtest/gtest.h>

#include <string>

#include "display/font.hpp"
#include "display/screen.hpp"
#include "support/graphics_mode.hpp"

namespace sundotte {
namespace {

using test::in_graphics_mode;

// The cell's pixels as the glyph they show: a byte a row, the top bit leftmost; a pixel
// counts as set when it has the colour `attribute`.
Glyph8 cell_rows(const Page& page, int row, int column, std::uint8_t attribute) {
  Glyph8 rows{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Rows and columns count from 1, so cell (2, 5) starts at x = 32, y = 8.
      if (page.at(8 * (column - 1) + x, 8 * (row - 1) + y) == attribute) {
        rows[y] = static_cast<std::uint8_t>(rows[y] | (0x80 >> x));
      }
    }
  }
  return rows;
}

// Asking for attribute 0 turns the black pixels into set bits, so a wholly black cell comes back
// as eight bytes of 0xFF. One pixel of another colour clears its bit and the cell no longer counts
// as blank.
bool cell_blank(const Page& page, int row, int column) {
  return cell_rows(page, row, column, 0) == Glyph8{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
}

TEST(TextOutput, GlyphTakesTheTextColourAndTheRestOfTheCellBlack) {
  DisplayState display = in_graphics_mode();
  // With a black page, the check for a black cell background would pass even if the text left
  // those pixels alone. Attribute 9 is neither the text colour nor black, so it shows up wherever
  // nothing was drawn.
  display.active().pixels.fill(9);  // a picture under the text
  set_text_color(display, 3);
  set_text_cursor(display, 2, 5);
  print_text(display, "A\x82");
  const Page& page = display.active();
  EXPECT_EQ(cell_rows(page, 2, 5, 3), glyph8('A'));
  EXPECT_EQ(cell_rows(page, 2, 6, 3), glyph8(0x82));
  // The two characters cover x = 32 to 47 and y = 8 to 15. A leftover 9 in that area would mean
  // that the glyph was drawn over the picture without its black background.
  for (int column : {5, 6}) {
    for (int y = 8; y < 16; ++y) {
      for (int x = 8 * (column - 1); x < 8 * column; ++x) {
        const std::uint8_t p = page.at(x, y);
        ASSERT_TRUE(p == 3 || p == 0) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(page.at(8 * 6, 8), 9);  // the next cell is untouched
  EXPECT_EQ(display.cursors[0].row, 2);
  EXPECT_EQ(display.cursors[0].column, 7);
}

TEST(TextOutput, FullLineLeavesPendingWrapThatSetTextCursorEnds) {
  DisplayState display = in_graphics_mode();
  set_text_cursor(display, 18, 1);
  // Forty characters fill the row exactly. The cursor then stands at column 41, one past the last,
  // and stays on row 18: the break is owed but not yet made.
  print_text(display, std::string(40, 'M'));
  EXPECT_EQ(display.cursors[0].row, 18);
  EXPECT_EQ(display.cursors[0].column, 41);
  EXPECT_FALSE(cell_blank(display.active(), 18, 40));
  // Moving the cursor drops the owed break. Were it still pending, the "I" would not land at row
  // 3, column 2, and row 19 could show output.
  set_text_cursor(display, 3, 2);
  print_text(display, "I");
  EXPECT_FALSE(cell_blank(display.active(), 3, 2));
  EXPECT_TRUE(cell_blank(display.active(), 19, 1));
}

TEST(TextOutput, TextThatDoesNotFitStartsOnTheNextRow) {
  struct Case {
    int column;
    int length;
    int row_after;
    int column_after;
  };
  // The text moves to the next row when column - 1 + length exceeds 40, except from column 1,
  // where moving gains nothing. So 45 characters from column 1 put 40 on row 10 and 5 on row 11,
  // which leaves the cursor at column 6 of row 11, not of row 12.
  const Case cases[] = {
      {39, 3, 11, 4},   // 38 + 3 > 40: on to the next row
      {38, 3, 10, 41},  // 37 + 3 = 40 fits exactly: pending wrap
      {1, 45, 11, 6},   // longer than a line: wraps at the pending wrap
      {40, 1, 10, 41},
  };
  for (const Case& c : cases) {
    DisplayState display = in_graphics_mode();
    set_text_cursor(display, 10, static_cast<i16>(c.column));
    print_text(display, std::string(static_cast<std::size_t>(c.length), 'X'));
    EXPECT_EQ(display.cursors[0].row, c.row_after) << c.column << "+" << c.length;
    EXPECT_EQ(display.cursors[0].column, c.column_after) << c.column << "+" << c.length;
  }
  DisplayState display = in_graphics_mode();
  set_text_cursor(display, 10, 39);
  print_text(display, "abc");
  // The two cells left free on row 10 stay blank: the text moves down whole and is not split at
  // the edge.
  EXPECT_TRUE(cell_blank(display.active(), 10, 39));
  EXPECT_TRUE(cell_blank(display.active(), 10, 40));
  // No colour was set in this test, so the glyphs are looked for in attribute 15, the one text has
  // in a fresh graphics mode.
  EXPECT_EQ(cell_rows(display.active(), 11, 1, 15), glyph8('a'));
  EXPECT_EQ(cell_rows(display.active(), 11, 3, 15), glyph8('c'));
}

TEST(TextOutput, PrintLineFromPendingWrapBreaksOnce) {
  DisplayState display = in_graphics_mode();
  set_text_cursor(display, 4, 1);
  // The 40 characters leave a pending wrap on row 4, and the line's own break uses it up. Counting
  // both would put the cursor on row 6 instead of row 5.
  print_line(display, std::string(40, 'W'));
  EXPECT_EQ(display.cursors[0].row, 5);
  EXPECT_EQ(display.cursors[0].column, 1);
  // With no wrap pending, an empty line still makes its break, here from row 5 to row 6.
  print_line(display, "");
  print_text(display, "Z");
  EXPECT_EQ(display.cursors[0].row, 6);
  EXPECT_EQ(cell_rows(display.active(), 6, 1, 15), glyph8('Z'));
  // Pending wrap then more text: the text goes on at column 1 of the next row.
  set_text_cursor(display, 8, 1);
  print_text(display, std::string(40, 'W'));
  print_text(display, "Q");
  EXPECT_EQ(cell_rows(display.active(), 9, 1, 15), glyph8('Q'));
}

TEST(TextOutput, BreakOnRow24ScrollsRows1To24OfTheActivePageOnly) {
  DisplayState display = in_graphics_mode();
  for (int k = 0; k < page_count; ++k) {
    Page& page = display.pages[k];
    for (int y = 0; y < screen_height; ++y) {
      // The pattern repeats every 13 pixel rows, and 8 is no multiple of 13, so a row always
      // differs from the one 8 below it. A scroll that did not happen cannot pass for one that
      // did.
      for (int x = 0; x < screen_width; ++x) page.at(x, y) = static_cast<std::uint8_t>(y % 13);
    }
  }
  set_pages(display, 2, 6);
  // Taken by value before the scroll. All pages were filled alike, so this copy also serves as the
  // expected content of page 6 below.
  const Page before = display.pages[2];
  set_text_cursor(display, 24, 1);
  print_line(display, "");
  EXPECT_EQ(display.cursors[2].row, 24);
  EXPECT_EQ(display.cursors[2].column, 1);
  const Page& page = display.pages[2];
  // Text rows 2 to 24 move up by one cell: 23 rows of 8 pixels make the 184 checked here. The
  // freed row 24 (y = 184 to 191) turns black, and row 25 lies outside the scrolled window.
  for (int y = 0; y < 184; ++y) ASSERT_EQ(page.at(17, y), before.at(17, y + 8)) << y;
  for (int y = 184; y < 192; ++y) ASSERT_EQ(page.at(17, y), 0) << y;
  for (int y = 192; y < 200; ++y) ASSERT_EQ(page.at(17, y), before.at(17, y)) << y;  // row 25
  EXPECT_EQ(display.pages[6].pixels, before.pixels);  // the visual page is untouched
  // A break on row 25 scrolls the same window and leaves the cursor on row 24.
  set_text_cursor(display, 25, 3);
  print_text(display, "R");
  print_line(display, "");
  EXPECT_EQ(display.cursors[2].row, 24);
  EXPECT_EQ(cell_rows(display.pages[2], 25, 3, 15), glyph8('R'));
}

TEST(TextOutput, TextScreenCellsWrapAndScrollAtEightyColumns) {
  DisplayState display = start_up_display();
  clear_page(display);
  set_text_color(display, 2);
  const std::string line(80, 'x');
  print_line(display, line);
  EXPECT_EQ(display.text_screen.cursor.row, 2);
  EXPECT_EQ(display.text_screen.cursor.column, 1);
  EXPECT_EQ(display.text_screen.at(1, 80).character, 'x');
  EXPECT_EQ(display.text_screen.at(1, 80).attribute, 2);
  // The numbers 2 to 23 go on their own rows. The break after "24", made on row 24, scrolls once,
  // so "2" ends up on row 1, "24" on row 23, and row 24 is blank.
  for (int row = 2; row <= 24; ++row) print_line(display, std::to_string(row));
  EXPECT_EQ(display.text_screen.cursor.row, 24);
  EXPECT_EQ(display.text_screen.at(1, 1).character, '2');  // row 1 scrolled away
  EXPECT_EQ(display.text_screen.at(23, 1).character, '2');
  EXPECT_EQ(display.text_screen.at(23, 2).character, '4');
  EXPECT_EQ(display.text_screen.at(24, 1).character, ' ');
}

TEST(Font, TheProgramsLettersAllHaveGlyphs) {
  const std::string letters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;!?'-()/>\\#=\x82\x8A"
      "\x88\x85";
  for (const char c : letters) {
    // A plain char may be signed, which would make 0x82 negative; the cast gives the byte value by
    // which the glyph is looked up.
    const auto byte = static_cast<std::uint8_t>(c);
    EXPECT_NE(glyph8(byte), Glyph8{}) << int{byte};
    EXPECT_NE(glyph16(byte), Glyph16{}) << int{byte};
  }
  EXPECT_EQ(glyph8(' '), Glyph8{});
  EXPECT_EQ(glyph8(0), Glyph8{});
  EXPECT_EQ(glyph16(0xFF), Glyph16{});
  // The accented letters carry their accents above the plain letter.
  for (const std::uint8_t accented : {0x82, 0x8A, 0x88}) {
    // Only a difference from the plain letter and between the accents is checked, not the shape,
    // so a redrawn glyph passes as long as it stays distinct.
    EXPECT_NE(glyph8(accented), glyph8('e'));
    EXPECT_NE(glyph16(accented), glyph16('e'));
  }
  EXPECT_NE(glyph8(0x85), glyph8('a'));
  EXPECT_NE(glyph8(0x82), glyph8(0x8A));
  EXPECT_NE(glyph8(0x82), glyph8(0x88));
}

}  // namespace
}  // namespace sundotte
