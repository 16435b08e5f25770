// Circles and ellipses: the eighth walked with the midpoint rule, one axis squeezed.
#include "display/circle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "graphics_display.hpp"

namespace sundotte {
namespace {

using test::fatal_message;
using test::in_graphics_mode;
using test::lit;
using test::Pixels;

struct Extent {
  int left, right, top, bottom;
};

Extent extent(const Pixels& pixels) {
  Extent e{screen_width, -1, screen_height, -1};
  for (const auto& [x, y] : pixels) {
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.top = std::min(e.top, y);
    e.bottom = std::max(e.bottom, y);
  }
  return e;
}

TEST(DrawCircle, RadiusTwoWithTheModeAspectSetsTwelvePixels) {
  DisplayState display = in_graphics_mode();
  draw_circle(display, at(10, 10), 2.0f, 14, std::nullopt);
  EXPECT_EQ(lit(display.active()), (Pixels{{8, 9},
                                           {8, 10},
                                           {8, 11},
                                           {9, 8},
                                           {9, 12},
                                           {10, 8},
                                           {10, 12},
                                           {11, 8},
                                           {11, 12},
                                           {12, 9},
                                           {12, 10},
                                           {12, 11}}));
  EXPECT_EQ(display.active().at(8, 9), 14);
}

// The half-axes, from the centre (100, 100): scale(v) = (v * a + 128) >> 8.
struct AxisCase {
  const char* name;
  float radius;
  std::optional<float> aspect;
  int half_width;
  int half_height;
};

class CircleAxes : public ::testing::TestWithParam<AxisCase> {};

TEST_P(CircleAxes, ReachTheseHalfAxes) {
  const AxisCase& c = GetParam();
  DisplayState display = in_graphics_mode();
  draw_circle(display, at(100, 100), c.radius, 9, c.aspect);
  const Pixels pixels = lit(display.active());
  const Extent e = extent(pixels);
  EXPECT_EQ(e.left, 100 - c.half_width);
  EXPECT_EQ(e.right, 100 + c.half_width);
  EXPECT_EQ(e.top, 100 - c.half_height);
  EXPECT_EQ(e.bottom, 100 + c.half_height);
  // The outline passes through the four ends of the axes.
  EXPECT_EQ(display.active().at(100 - c.half_width, 100), 9);
  EXPECT_EQ(display.active().at(100 + c.half_width, 100), 9);
  EXPECT_EQ(display.active().at(100, 100 - c.half_height), 9);
  EXPECT_EQ(display.active().at(100, 100 + c.half_height), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Aspects, CircleAxes,
    ::testing::Values(
        // The mode aspect 213/256 shrinks the vertical offsets: scale(10) = 8, scale(15) = 12.
        AxisCase{"sun", 10.0f, std::nullopt, 10, 8}, AxisCase{"moon", 15.0f, std::nullopt, 15, 12},
        // 1.1 > 1: a = round(256 / 1.1) = 233 shrinks the horizontal offsets instead.
        AxisCase{"ghost_head", 15.0f, 1.1f, 14, 15}, AxisCase{"dark_disc", 12.0f, 1.1f, 11, 12},
        // 0.5: a = 128 on the vertical offsets; 2: a = 128 on the horizontal ones.
        AxisCase{"squat", 12.0f, 0.5f, 12, 6}, AxisCase{"tall", 12.0f, 2.0f, 6, 12},
        // 1: a = 256, a round circle.
        AxisCase{"round", 12.0f, 1.0f, 12, 12},
        // The radius rounds halves to even: 2.5 -> 2, 3.5 -> 4, 0.5 -> 0.
        AxisCase{"half_down", 2.5f, 1.0f, 2, 2}, AxisCase{"half_up", 3.5f, 1.0f, 4, 4},
        AxisCase{"half_to_zero", 0.5f, 1.0f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawCircle, NearestAspectFactorRoundsHalvesToEven) {
  // 256 * A = 100.5 gives a = 100 and 256 * A = 101.5 gives 102; radius 200 tells them apart.
  DisplayState display = in_graphics_mode();
  draw_circle(display, at(160, 100), 200.0f, 9, 100.5f / 256.0f);
  // a = 100: scale(200) = (20000 + 128) >> 8 = 78.
  EXPECT_EQ(display.active().at(160, 100 - 78), 9);
  DisplayState other = in_graphics_mode();
  draw_circle(other, at(160, 100), 200.0f, 9, 101.5f / 256.0f);
  // a = 102: scale(200) = (20400 + 128) >> 8 = 80.
  EXPECT_EQ(other.active().at(160, 100 - 80), 9);
}

TEST(DrawCircle, RadiusZeroSetsTheCentreOnly) {
  DisplayState display = in_graphics_mode();
  draw_circle(display, at(5, 6), 0.0f, 3, std::nullopt);
  EXPECT_EQ(lit(display.active()), (Pixels{{5, 6}}));
}

TEST(DrawCircle, ClipsToTheScreenAndLeavesThePenAtTheCentre) {
  DisplayState display = in_graphics_mode();
  draw_circle(display, at(-5, 3), 10.0f, 9, std::nullopt);
  const Extent e = extent(lit(display.active()));
  EXPECT_EQ(e.left, 0);
  EXPECT_EQ(e.right, 5);
  EXPECT_EQ(e.top, 0);
  EXPECT_EQ(display.pen, (Point{-5, 3}));
  EXPECT_EQ(display.fraction_x, 128);
  EXPECT_EQ(display.current_drawing_colour, 9);
}

TEST(DrawCircle, PointsBeyondThirtyTwoBitsDoNotWrapOntoTheScreen) {
  // Aspect -127 scales y by -32512/256: at this radius the top point lies 2^32 - 16 rows
  // above the centre, which in 32 bits is 16 rows below it, on the screen.
  DisplayState display = in_graphics_mode();
  draw_circle(display, at(160, 100), 33'818'640.0f, 15, -127.0f);
  EXPECT_EQ(lit(display.active()), Pixels{});
}

TEST(DrawCircle, BadArgumentsAreFatalAndDrawNothing) {
  const struct {
    float radius;
    i16 colour;
  } cases[] = {{-1.0f, 9}, {-0.25f, 9}, {NAN, 9}, {4.0f, -2}, {4.0f, -32768}, {3e9f, 9}};
  for (const auto& c : cases) {
    DisplayState display = in_graphics_mode();
    fatal_message([&] { draw_circle(display, at(50, 50), c.radius, c.colour, std::nullopt); });
    EXPECT_TRUE(lit(display.active()).empty());
    EXPECT_EQ(display.pen, (Point{160, 100}));
  }
}

TEST(DrawCircle, DefaultColourIsAllowed) {
  DisplayState display = in_graphics_mode();
  display.default_drawing_colour = 5;
  draw_circle(display, at(50, 50), 3.0f, default_colour, std::nullopt);
  EXPECT_EQ(display.active().at(53, 50), 5);
}

}  // namespace
}  // namespace sundotte
