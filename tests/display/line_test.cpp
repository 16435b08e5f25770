// Lines, clipped lines and boxes, pixel for pixel.
#include "display/line.hpp"

#include <gtest/gtest.h>

#include "graphics_display.hpp"

namespace sundotte {
namespace {

using test::in_graphics_mode;
using test::lit;
using test::Pixels;

Pixels row(int y, int x0, int x1) {
  Pixels out;
  for (int x = x0; x <= x1; ++x) out.emplace_back(x, y);
  return out;
}

Pixels join(std::initializer_list<Pixels> parts) {
  Pixels out;
  for (const Pixels& p : parts) out.insert(out.end(), p.begin(), p.end());
  return test::sorted(out);
}

struct LineCase {
  const char* name;
  Point first;
  Point second;
  LineKind kind;
  Pixels expected;
};

// A quarter pixel past the middle is enough to step to the next row (or column); a line
// drawn the other way round sets the same pixels.
const Pixels shallow_pixels = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2},
                               {6, 2}, {7, 2}, {8, 3}, {9, 3}, {10, 3}};
const Pixels steep_pixels = {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5},
                             {2, 6}, {2, 7}, {3, 8}, {3, 9}, {3, 10}};

class DrawLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(DrawLine, SetsExactlyThesePixels) {
  const LineCase& c = GetParam();
  DisplayState display = in_graphics_mode();
  draw_line(display, at(c.first.x, c.first.y), at(c.second.x, c.second.y), 9, solid_style, c.kind);
  EXPECT_EQ(lit(display.active()), test::sorted(c.expected));
  EXPECT_EQ(display.pen, c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DrawLine,
    ::testing::Values(
        LineCase{"shallow", {0, 0}, {10, 3}, LineKind::line, shallow_pixels},
        LineCase{"shallow_reversed", {10, 3}, {0, 0}, LineKind::line, shallow_pixels},
        LineCase{"steep", {0, 0}, {3, 10}, LineKind::line, steep_pixels},
        LineCase{"steep_reversed", {3, 10}, {0, 0}, LineKind::line, steep_pixels},
        LineCase{"rising_steep",
                 {0, 10},
                 {3, 0},
                 LineKind::line,
                 {{0, 10},
                  {1, 9},
                  {1, 8},
                  {1, 7},
                  {1, 6},
                  {2, 5},
                  {2, 4},
                  {2, 3},
                  {3, 2},
                  {3, 1},
                  {3, 0}}},
        LineCase{"diagonal", {5, 5}, {2, 8}, LineKind::line, {{2, 8}, {3, 7}, {4, 6}, {5, 5}}},
        LineCase{"column", {7, 9}, {7, 6}, LineKind::line, {{7, 6}, {7, 7}, {7, 8}, {7, 9}}},
        LineCase{"single_pixel", {4, 4}, {4, 4}, LineKind::line, {{4, 4}}},
        // The end beyond the right edge is moved to (319, 105); the visible part is
        // stepped from there, not cut out of the whole line.
        LineCase{"clipped_right",
                 {300, 100},
                 {340, 110},
                 LineKind::line,
                 join({row(100, 300, 300), row(101, 301, 304), row(102, 305, 308),
                       row(103, 309, 312), row(104, 313, 316), row(105, 317, 319)})},
        LineCase{"both_ends_right_of_screen", {350, 0}, {340, 200}, LineKind::line, {}},
        LineCase{"right_and_below", {330, 150}, {320, 170}, LineKind::line, {}},
        LineCase{"across_the_screen", {-10, 68}, {320, 68}, LineKind::line, row(68, 0, 319)},
        LineCase{"box",
                 {2, 3},
                 {5, 5},
                 LineKind::box,
                 join({row(3, 2, 5), row(5, 2, 5), {{2, 4}, {5, 4}}})},
        // The upright sides lie off the screen: only the top and bottom rows remain.
        LineCase{"box_sides_off_screen",
                 {-10, 68},
                 {320, 73},
                 LineKind::box,
                 join({row(68, 0, 319), row(73, 0, 319)})},
        LineCase{
            "filled_box", {5, 4}, {2, 3}, LineKind::filled_box, join({row(3, 2, 5), row(4, 2, 5)})},
        LineCase{"filled_box_clipped",
                 {-10, 198},
                 {3, 230},
                 LineKind::filled_box,
                 join({row(198, 0, 3), row(199, 0, 3)})},
        LineCase{"filled_box_off_screen", {-10, -5}, {-1, 40}, LineKind::filled_box, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each clipping step works from the other end as it stands, so the ends depend on which
// end is clipped first: the first point's, unless it already lies on the screen.
struct ClipCase {
  Point first;
  Point second;
  Point clipped_from;  // the visible part is stepped between these two ends
  Point clipped_to;
};

TEST(DrawLine, StepsTheVisiblePartFromTheClippedEnds) {
  const ClipCase cases[] = {
      {{-53, 72}, {433, -35}, {0, 60}, {273, 0}},
      {{433, -35}, {-53, 72}, {0, 60}, {274, 0}},
      {{-50, -20}, {400, 230}, {0, 8}, {319, 185}},
  };
  for (const ClipCase& c : cases) {
    DisplayState display = in_graphics_mode();
    draw_line(display, at(c.first.x, c.first.y), at(c.second.x, c.second.y), 9, solid_style,
              LineKind::line);
    DisplayState expected = in_graphics_mode();
    draw_segment(expected, c.clipped_from, c.clipped_to, 9);
    EXPECT_EQ(lit(display.active()), lit(expected.active()))
        << "(" << c.first.x << ", " << c.first.y << ") to (" << c.second.x << ", " << c.second.y
        << ")";
  }
}

TEST(DrawLine, DrawsOnTheActivePageInTheColourItSelects) {
  DisplayState display = in_graphics_mode();
  display.active_page = 3;
  display.default_drawing_colour = 6;
  draw_line(display, at(1, 1), at(3, 1), default_colour, solid_style, LineKind::line);
  EXPECT_EQ(lit(display.pages[3]), (Pixels{{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(display.pages[3].at(2, 1), 6);
  EXPECT_TRUE(lit(display.pages[0]).empty());
  EXPECT_EQ(display.current_drawing_colour, 6);
}

TEST(DrawLine, LeavesThePenAtTheSecondPointEvenWhenNothingIsDrawn) {
  DisplayState display = in_graphics_mode();
  draw_line(display, at(330, 150), at(320, 170), 9, solid_style, LineKind::line);
  EXPECT_EQ(display.pen, (Point{320, 170}));
  draw_line(display, step(-20, 0), step(0, 5), 9, solid_style, LineKind::line);
  EXPECT_EQ(display.pen, (Point{300, 175}));
}

// The pattern word goes from its top bit, one bit a pixel, carried on round a box.
TEST(DrawLine, AppliesALineStyleFromItsTopBit) {
  DisplayState display = in_graphics_mode();
  draw_line(display, at(0, 0), at(19, 0), 9, static_cast<i16>(0xA000), LineKind::line);
  EXPECT_EQ(lit(display.active()), (Pixels{{0, 0}, {2, 0}, {16, 0}, {18, 0}}));
}

TEST(DrawSegment, LeavesPenAndColoursAlone) {
  DisplayState display = in_graphics_mode();
  display.pen = {1, 2};
  draw_segment(display, {0, 0}, {10, 3}, 4);
  EXPECT_EQ(display.active().at(10, 3), 4);
  EXPECT_EQ(display.pen, (Point{1, 2}));
  EXPECT_EQ(display.current_drawing_colour, 15);
}

}  // namespace
}  // namespace sundotte
