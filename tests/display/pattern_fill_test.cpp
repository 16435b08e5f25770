// Pattern fill: tiles anchored to the screen, the background rule and the tile errors.
#include "display/pattern_fill.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "graphics_display.hpp"

namespace sundotte {
namespace {

using test::fatal_message;
using test::in_graphics_mode;

constexpr std::uint8_t border = 8;

std::string bytes(std::initializer_list<int> codes) {
  std::string out;
  for (const int c : codes) out.push_back(static_cast<char>(c));
  return out;
}

void outline(Page& page, int x0, int y0, int x1, int y1) {
  for (int x = x0; x <= x1; ++x) page.at(x, y0) = page.at(x, y1) = border;
  for (int y = y0; y <= y1; ++y) page.at(x0, y) = page.at(x1, y) = border;
}

// The program's three tiles over the inside of a box, whatever the start point: the
// attribute of (x, y) follows x mod 2 and y mod 2 of the screen.
struct TileCase {
  const char* name;
  std::string tile;
  std::uint8_t even_row[2];  // x mod 2 = 0, 1 on rows with y even
  std::uint8_t odd_row[2];
};

class ProgramTiles : public ::testing::TestWithParam<TileCase> {};

TEST_P(ProgramTiles, PaintTheInsideOfABoxAnchoredToTheScreen) {
  const TileCase& c = GetParam();
  for (const Point start : {Point{50, 40}, Point{77, 63}}) {
    DisplayState display = in_graphics_mode();
    Page& page = display.active();
    outline(page, 41, 31, 90, 70);
    pattern_fill(display, at(start.x, start.y), c.tile, border, std::nullopt);
    int wrong = 0;
    for (int y = 32; y <= 69; ++y) {
      for (int x = 42; x <= 89; ++x) {
        // Not (even ? a : b)[i]: GCC 12 with -fsanitize=undefined picks the wrong array.
        const std::uint8_t expected = y % 2 == 0 ? c.even_row[x % 2] : c.odd_row[x % 2];
        if (page.at(x, y) != expected && wrong++ < 5) {
          ADD_FAILURE() << "(" << x << ", " << y << ") is " << int(page.at(x, y)) << ", not "
                        << int(expected);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(page.at(40, 50), 0);
    EXPECT_EQ(page.at(91, 50), 0);
    EXPECT_EQ(display.pen, start);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, ProgramTiles,
    ::testing::Values(TileCase{"checkerboard", bytes({0, 0, 0, 170, 0, 0, 0, 85}), {8, 0}, {0, 8}},
                      TileCase{
                          "light_red_rows", bytes({0, 0, 170, 170, 0, 0, 0, 0}), {12, 0}, {0, 0}},
                      TileCase{"red_rows", bytes({0, 0, 170, 0, 0, 0, 0, 0}), {4, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatternFill, ReadsEachByteAsABitPlaneFromTheTopBit) {
  // Row 0: blue 0x80, green 0x40, red 0x20, intensity 0x10; a fifth byte starts row 1,
  // which is completed with zero bytes.
  DisplayState display = in_graphics_mode();
  outline(display.active(), 0, 0, 9, 3);
  pattern_fill(display, at(1, 1), bytes({0x80, 0x40, 0x20, 0x10, 0x0F}), border, std::nullopt);
  const Page& page = display.active();
  // y 1 uses row 1 (blue 0x0F: x mod 8 = 4 to 7); y 2 row 0.
  EXPECT_EQ(page.at(1, 2), 2);
  EXPECT_EQ(page.at(2, 2), 4);
  EXPECT_EQ(page.at(3, 2), 8);
  EXPECT_EQ(page.at(4, 2), 0);
  EXPECT_EQ(page.at(8, 2), 1);  // x mod 8 = 0
  EXPECT_EQ(page.at(3, 1), 0);
  EXPECT_EQ(page.at(4, 1), 1);
  EXPECT_EQ(page.at(7, 1), 1);
  EXPECT_EQ(page.at(8, 1), 0);
}

// On a box of 0 pixels the rows of zeros of the red tile change nothing. They spread
// because they equal the background row (four zero bytes without a background), so the
// whole box is painted; with another background they stop the fill at the start row.
TEST(PatternFill, RowsEqualToTheBackgroundSpreadUnchanged) {
  const std::string tile = bytes({0, 0, 170, 0, 0, 0, 0, 0});
  const struct {
    std::optional<std::string> background;
    bool whole_box;
  } cases[] = {{std::nullopt, true},
               {bytes({0, 0, 0, 0}), true},
               {bytes({0, 0, 0}), true},  // completed with zero bytes
               {bytes({0xFF, 0xFF, 0xFF, 0xFF}), false}};
  for (const auto& c : cases) {
    DisplayState display = in_graphics_mode();
    Page& page = display.active();
    outline(page, 0, 0, 20, 20);
    std::optional<std::string_view> background;
    if (c.background) background = *c.background;
    pattern_fill(display, at(4, 10), tile, border, background);
    EXPECT_EQ(page.at(4, 10), 4);
    EXPECT_EQ(page.at(4, 2), c.whole_box ? 4 : 0);
    EXPECT_EQ(page.at(4, 18), c.whole_box ? 4 : 0);
  }
}

TEST(PatternFill, BorderMinusOneIsTheDefaultDrawingColour) {
  DisplayState display = in_graphics_mode();
  display.default_drawing_colour = 3;
  Page& page = display.active();
  for (int y = 0; y < screen_height; ++y) page.at(30, y) = 3;
  pattern_fill(display, at(10, 10), bytes({0xFF}), default_colour, std::nullopt);
  EXPECT_EQ(page.at(29, 100), 1);
  EXPECT_EQ(page.at(30, 100), 3);
  EXPECT_EQ(page.at(31, 100), 0);
}

TEST(PatternFill, BadTilesAreFatalAndPaintNothing) {
  const std::string zero_row = bytes({0, 0, 0, 0});
  const std::string row = bytes({1, 2, 3, 4});
  const struct {
    const char* name;
    std::string tile;
    std::optional<std::string> background;
  } cases[] = {
      {"empty", "", std::nullopt},
      {"too_long", std::string(256, '\x55'), std::nullopt},
      // Three rows in a row equal to the background, counted round the end.
      {"one_background_row", zero_row, zero_row},
      {"two_background_rows", zero_row + zero_row, zero_row},
      {"three_round_the_end", zero_row + row + zero_row + zero_row, zero_row},
      {"three_given_background", row + row + row, row},
  };
  for (const auto& c : cases) {
    DisplayState display = in_graphics_mode();
    std::optional<std::string_view> background;
    if (c.background) background = *c.background;
    fatal_message([&] { pattern_fill(display, at(5, 5), c.tile, border, background); });
    EXPECT_TRUE(test::lit(display.active()).empty()) << c.name;
  }
}

TEST(PatternFill, TilesThatKeepClearOfThreeBackgroundRowsAreAccepted) {
  const std::string zero_row = bytes({0, 0, 0, 0});
  const std::string row = bytes({0x80, 0, 0, 0});
  for (const std::string& tile : {zero_row + row, zero_row + zero_row + row,
                                  zero_row + row + zero_row, std::string(255, '\x01')}) {
    DisplayState display = in_graphics_mode();
    outline(display.active(), 0, 0, 20, 20);
    pattern_fill(display, at(5, 5), tile, border, zero_row);
    EXPECT_GT(test::lit(display.active()).size(), 80u);  // more than the outline
  }
}

// A tile of zero bytes alone spreads on every stretch, changed or not; over a page of
// scattered border pixels it goes round and round its pockets until its list overflows.
TEST(PatternFill, AFillThatSpreadsWithoutEndIsFatal) {
  DisplayState display = in_graphics_mode();
  std::uint32_t s = 1;
  for (auto& pixel : display.active().pixels) {
    s = s * 1664525u + 1013904223u;
    pixel = (s >> 16) % 100 < 10 ? border : 0;
  }
  display.active().at(160, 100) = 0;
  fatal_message([&] {
    pattern_fill(display, at(160, 100), bytes({0, 0, 0, 0}), border, std::nullopt);
  });
}

}  // namespace
}  // namespace sundotte
