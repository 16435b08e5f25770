// Flood fill: the region bounded by the border colour, and the rule that a stretch
// already entirely in the fill colour stops the spreading.
#include "display/flood_fill.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "display/region_fill.hpp"
#include "graphics_display.hpp"

namespace sundotte {
namespace {

using test::fatal_message;
using test::in_graphics_mode;

constexpr std::uint8_t border = 8;

void outline(Page& page, int x0, int y0, int x1, int y1) {
  for (int x = x0; x <= x1; ++x) page.at(x, y0) = page.at(x, y1) = border;
  for (int y = y0; y <= y1; ++y) page.at(x0, y) = page.at(x1, y) = border;
}

// Concentric box outlines two pixels apart, each open on one side, the sides taking
// turns: the way in winds left and right, up and down.
void maze(Page& page) {
  for (int k = 0; 2 * k < 95; ++k) {
    const int x0 = 2 * k, y0 = 2 * k, x1 = 319 - 2 * k, y1 = 199 - 2 * k;
    if (x1 - x0 < 4 || y1 - y0 < 4) break;
    outline(page, x0, y0, x1, y1);
    const int gap_y = (y0 + y1) / 2;
    page.at(k % 2 ? x1 : x0, gap_y) = 0;
  }
}

// Upright teeth of border hanging from the top and standing on the bottom in turn.
void comb(Page& page) {
  for (int x = 3; x < 319; x += 4) {
    const bool hanging = (x / 4) % 2 == 0;
    for (int y = hanging ? 0 : 20; y < (hanging ? 180 : 200); ++y) page.at(x, y) = border;
  }
}

// Border pixels scattered with a fixed generator, about per_100 in a hundred; the
// others hold attributes 0 to 6.
void noise(Page& page, std::uint32_t seed, int per_100) {
  std::uint32_t s = seed;
  for (auto& pixel : page.pixels) {
    s = s * 1664525u + 1013904223u;
    pixel = static_cast<int>((s >> 16) % 100) < per_100 ? border : (s >> 8) % 7;
  }
}

// The region the fill must paint: non-border pixels joined to the start through
// horizontal and vertical neighbours.
std::vector<bool> region(const Page& page, Point start) {
  std::vector<bool> in(page.pixels.size(), false);
  std::deque<Point> todo{start};
  while (!todo.empty()) {
    const Point p = todo.front();
    todo.pop_front();
    if (p.x < 0 || p.x >= screen_width || p.y < 0 || p.y >= screen_height) continue;
    const std::size_t i = static_cast<std::size_t>(p.y) * screen_width + p.x;
    if (in[i] || page.pixels[i] == border) continue;
    in[i] = true;
    todo.push_back({static_cast<i16>(p.x + 1), p.y});
    todo.push_back({static_cast<i16>(p.x - 1), p.y});
    todo.push_back({p.x, static_cast<i16>(p.y + 1)});
    todo.push_back({p.x, static_cast<i16>(p.y - 1)});
  }
  return in;
}

struct RegionCase {
  const char* name;
  std::function<void(Page&)> draw;
  Point start;
};

class FloodFillRegion : public ::testing::TestWithParam<RegionCase> {};

// With no pixel of the fill colour in the region beforehand, every stretch found is
// painted for the first time and spreads: the whole region is painted and nothing else.
TEST_P(FloodFillRegion, PaintsTheWholeConnectedRegion) {
  const RegionCase& c = GetParam();
  for (const std::uint8_t fill : {border, std::uint8_t{12}}) {
    DisplayState display = in_graphics_mode();
    c.draw(display.active());
    const Page before = display.active();
    const std::vector<bool> in = region(before, c.start);
    flood_fill(display, at(c.start.x, c.start.y), fill, border);
    int wrong = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
      const std::uint8_t expected = in[i] ? fill : before.pixels[i];
      if (display.active().pixels[i] != expected && wrong++ < 5) {
        ADD_FAILURE() << "fill " << int(fill) << ": pixel (" << i % screen_width << ", "
                      << i / screen_width << ") is " << int(display.active().pixels[i]) << ", not "
                      << int(expected);
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FloodFillRegion,
    ::testing::Values(
        RegionCase{"whole_page", [](Page&) {}, {17, 3}},
        RegionCase{"inside_a_box", [](Page& p) { outline(p, 40, 30, 90, 70); }, {60, 50}},
        RegionCase{"outside_a_box", [](Page& p) { outline(p, 40, 30, 90, 70); }, {0, 0}},
        RegionCase{"maze_from_the_middle", maze, {160, 99}},
        RegionCase{"maze_from_outside", maze, {1, 1}}, RegionCase{"comb", comb, {0, 199}},
        RegionCase{"noise_20", [](Page& p) { noise(p, 1, 20); }, {160, 100}},
        RegionCase{"noise_35", [](Page& p) { noise(p, 2, 35); }, {160, 100}},
        RegionCase{"noise_40", [](Page& p) { noise(p, 3, 40); }, {5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fill 0 inside an outline of 8 that holds 0 pixels and a few of 5: a 5 is painted
// only where it is reached through stretches that held a non-0 pixel.
struct AlreadyFilledCase {
  const char* name;
  Point start;
  std::vector<Point> fives;
  std::vector<Point> left_alone;  // the fives the fill does not reach
};

TEST(FloodFill, StopsAtStretchesAlreadyEntirelyTheFillColour) {
  const AlreadyFilledCase cases[] = {
      // Row 2 is looked at from the start run, but holds only 0: nothing spreads on.
      {"behind_zero_rows", {5, 1}, {{5, 4}}, {{5, 4}}},
      // Row 2's 5 is painted; row 3 is all 0 and stops the spreading again.
      {"one_row_further", {5, 1}, {{5, 2}, {5, 4}}, {{5, 4}}},
      {"a_chain_of_changed_rows", {5, 1}, {{5, 2}, {2, 3}, {8, 4}, {5, 5}}, {}},
      // The start run goes both ways whatever it held; the rows beyond count as above.
      {"both_ways_from_the_start", {5, 3}, {{7, 2}, {5, 1}, {5, 5}}, {{5, 5}}},
  };
  for (const auto& c : cases) {
    DisplayState display = in_graphics_mode();
    Page& page = display.active();
    outline(page, 0, 0, 10, 6);
    for (const Point p : c.fives) page.at(p.x, p.y) = 5;
    flood_fill(display, at(c.start.x, c.start.y), 0, border);
    for (const Point p : c.fives) {
      const bool kept =
          std::find(c.left_alone.begin(), c.left_alone.end(), p) != c.left_alone.end();
      EXPECT_EQ(page.at(p.x, p.y), kept ? 5 : 0) << c.name << " at (" << p.x << ", " << p.y << ")";
    }
    EXPECT_EQ(page.at(0, 0), border);
  }
}

TEST(FloodFill, PaintsNothingFromABorderPixelOrOffTheScreen) {
  const Point starts[] = {{40, 30}, {-1, 50}, {320, 50}, {50, -1}, {50, 200}};
  for (const Point start : starts) {
    DisplayState display = in_graphics_mode();
    outline(display.active(), 40, 30, 90, 70);
    const Page before = display.active();
    flood_fill(display, at(start.x, start.y), 3, border);
    EXPECT_EQ(display.active().pixels, before.pixels);
    EXPECT_EQ(display.pen, start);
    EXPECT_EQ(display.current_drawing_colour, 3);
  }
}

// Border -1 is the fill colour: the 8 pixels inside a box of 14 are painted over.
TEST(FloodFill, BorderMinusOneIsTheFillColour) {
  DisplayState display = in_graphics_mode();
  Page& page = display.active();
  for (int x = 10; x <= 20; ++x) page.at(x, 10) = page.at(x, 20) = 14;
  for (int y = 10; y <= 20; ++y) page.at(10, y) = page.at(20, y) = 14;
  for (int x = 12; x <= 18; ++x) page.at(x, 15) = border;
  flood_fill(display, at(15, 12), 14, default_colour);
  EXPECT_EQ(page.at(15, 15), 14);
  EXPECT_EQ(page.at(15, 18), 14);
  EXPECT_EQ(page.at(9, 15), 0);
  EXPECT_EQ(page.at(21, 15), 0);
}

TEST(FloodFill, OnARelativePointStartsFromThePen) {
  DisplayState display = in_graphics_mode();
  outline(display.active(), 40, 30, 90, 70);
  display.pen = {50, 20};
  flood_fill(display, step(15, 15), 7, border);
  EXPECT_EQ(display.pen, (Point{65, 35}));
  EXPECT_EQ(display.active().at(41, 31), 7);
  EXPECT_EQ(display.active().at(39, 31), 0);
}

TEST(FloodFill, APendingListThatOverflowsIsFatal) {
  Page page{};
  maze(page);
  const PaintStretch paint = [&page](int y, int x0, int x1) {
    for (int x = x0; x <= x1; ++x) page.at(x, y) = border;
    return true;
  };
  const std::string message = fatal_message([&] {
    fill_region(page, {160, 99}, border, paint, "flood_fill", 1);
  });
  EXPECT_NE(message.find("out of memory"), std::string::npos) << message;
}

}  // namespace
}  // namespace sundotte
