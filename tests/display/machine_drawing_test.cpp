// The machine's drawing services reach the active page with their arguments in order.
#include <gtest/gtest.h>

#include <optional>

#include "display/machine.hpp"
#include "graphics_display.hpp"
#include "support/scripted_port.hpp"

namespace sundotte {
namespace {

TEST(MachineDrawing, DrawsOnTheActivePage) {
  sundotte::test::ScriptedPort port;
  Machine machine(port, port);
  machine.set_pages(2, 0);
  machine.draw_line(at(10, 10), at(30, 30), 8, solid_style, LineKind::box);
  machine.flood_fill(at(20, 20), 3, 8);
  machine.plot_point(at(20, 20), 9);
  machine.draw_circle(at(100, 50), 10.0f, 12, 1.1f);
  machine.pattern_fill(at(100, 50), "\x80", 12);
  BlockBuffer block(100);
  machine.save_block(at(10, 10), at(12, 12), block);
  machine.put_block(at(200, 100), block, CombineMode::copy);
  machine.draw_string("bm 5,5 c6 r2");

  const DisplayState& display = machine.display();
  const Page& page = display.pages[2];
  EXPECT_EQ(page.at(30, 10), 8);
  EXPECT_EQ(page.at(21, 20), 3);
  EXPECT_EQ(page.at(20, 20), 9);
  EXPECT_EQ(page.at(100 - 9, 50), 12);  // 1.1: scale(10) = 9 across
  EXPECT_EQ(page.at(100, 50 - 10), 12);
  EXPECT_EQ(page.at(96, 50), 1);  // x mod 8 = 0 takes the tile's top bit
  EXPECT_EQ(page.at(97, 50), 0);
  EXPECT_EQ(page.at(202, 100), 8);
  EXPECT_EQ(page.at(202, 101), 3);
  EXPECT_EQ(page.at(7, 5), 6);
  EXPECT_EQ(display.pen, (Point{7, 5}));
  EXPECT_TRUE(sundotte::test::lit(display.pages[0]).empty());
}

}  // namespace
}  // namespace sundotte
