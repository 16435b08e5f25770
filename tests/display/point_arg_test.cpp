// Point arguments: the three forms, and the pen they leave.
#include "display/point_arg.hpp"

#include <gtest/gtest.h>

#include "display/plot_point.hpp"
#include "graphics_display.hpp"

namespace sundotte {
namespace {

using test::in_graphics_mode;
using test::lit;
using test::Pixels;

TEST(ResolvePoint, GivesEachFormAndMakesItThePen) {
  const struct {
    const char* name;
    Point pen;
    PointArg given;
    Point result;
  } cases[] = {
      {"absolute", {160, 100}, at(-5, 300), {-5, 300}},
      {"relative", {160, 100}, step(15, -15), {175, 85}},
      {"relative_wraps", {32767, -32768}, step(1, -1), {-32768, 32767}},
      // Reals round to the nearest, halves to the even neighbour.
      {"reals", {0, 0}, at_reals(2.5f, 3.5f), {2, 4}},
      {"negative_halves", {0, 0}, at_reals(-2.5f, -3.5f), {-2, -4}},
      {"near_halves", {0, 0}, at_reals(2.4999f, 2.5001f), {2, 3}},
      // Rounded as a 32-bit integer, its low 16 bits kept.
      {"reals_wrap", {0, 0}, at_reals(70000.0f, -40000.0f), {4464, 25536}},
  };
  for (const auto& c : cases) {
    DisplayState display = in_graphics_mode();
    display.pen = c.pen;
    display.fraction_x = 3;
    display.fraction_y = 250;
    EXPECT_EQ(resolve_point(display, c.given), c.result) << c.name;
    EXPECT_EQ(display.pen, c.result) << c.name;
    EXPECT_EQ(display.fraction_x, 128) << c.name;
    EXPECT_EQ(display.fraction_y, 128) << c.name;
  }
}

TEST(PlotPoint, SetsOnePixelOnTheScreen) {
  DisplayState display = in_graphics_mode();
  plot_point(display, at(124, 128), 0);
  EXPECT_TRUE(lit(display.active()).empty());
  plot_point(display, at(124, 128), 6);
  EXPECT_EQ(lit(display.active()), (Pixels{{124, 128}}));
  EXPECT_EQ(display.current_drawing_colour, 6);
}

// Off the screen nothing is set, but the pen goes there: the next step starts from it.
TEST(PlotPoint, OffTheScreenMovesOnlyThePen) {
  DisplayState display = in_graphics_mode();
  plot_point(display, at(-1, 5), 6);
  EXPECT_TRUE(lit(display.active()).empty());
  EXPECT_EQ(display.pen, (Point{-1, 5}));
  plot_point(display, step(3, 1), 6);
  EXPECT_EQ(lit(display.active()), (Pixels{{2, 6}}));
}

TEST(PlotPoint, EdgesOfTheScreen) {
  DisplayState display = in_graphics_mode();
  for (const Point p : {Point{0, 0}, Point{319, 199}, Point{320, 0}, Point{0, 200}, Point{319, -1},
                        Point{-32768, 32767}}) {
    plot_point(display, at(p.x, p.y), 2);
  }
  EXPECT_EQ(lit(display.active()), (Pixels{{0, 0}, {319, 199}}));
}

}  // namespace
}  // namespace sundotte
