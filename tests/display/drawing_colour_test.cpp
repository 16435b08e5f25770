// Colour arguments of the drawing services, and drawing on the text screen.
#include "display/drawing_colour.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "display/blocks.hpp"
#include "display/circle.hpp"
#include "display/flood_fill.hpp"
#include "display/line.hpp"
#include "display/pattern_fill.hpp"
#include "display/plot_point.hpp"
#include "graphics_display.hpp"

namespace sundotte {
namespace {

using test::fatal_message;
using test::in_graphics_mode;

TEST(UseColour, ReadsTheLowEightBits) {
  const struct {
    i16 given;
    std::uint8_t attribute;
  } cases[] = {{-1, 6},  {0, 0},   {9, 9},   {15, 15},  {16, 15},    {255, 15},
               {256, 0}, {263, 7}, {-2, 15}, {-256, 0}, {-32768, 0}, {0x7F05, 5}};
  for (const auto& c : cases) {
    DisplayState display = in_graphics_mode();
    display.default_drawing_colour = 6;
    EXPECT_EQ(use_colour(display, c.given), c.attribute) << c.given;
    EXPECT_EQ(display.current_drawing_colour, c.attribute) << c.given;
  }
}

TEST(DrawingServices, AreFatalOnTheTextScreen) {
  BlockBuffer block(100);
  block.width = block.height = 1;
  block.pixels = {1};
  const std::function<void(DisplayState&)> calls[] = {
      [](DisplayState& d) { plot_point(d, at(1, 1), 2); },
      [](DisplayState& d) { draw_line(d, at(1, 1), at(2, 2), 2, solid_style, LineKind::line); },
      [](DisplayState& d) { draw_circle(d, at(1, 1), 3.0f, 2, std::nullopt); },
      [](DisplayState& d) { flood_fill(d, at(1, 1), 2, 2); },
      [](DisplayState& d) { pattern_fill(d, at(1, 1), "\x01", 2, std::nullopt); },
      [&](DisplayState& d) { save_block(d, at(1, 1), at(2, 2), block); },
      [&](DisplayState& d) { put_block(d, at(1, 1), block, CombineMode::copy); },
  };
  for (const auto& call : calls) {
    DisplayState display = start_up_display();
    display.mode = ScreenMode::text;
    const Point pen = display.pen;
    fatal_message([&] { call(display); });
    EXPECT_EQ(display.pen, pen);
  }
}

}  // namespace
}  // namespace sundotte
