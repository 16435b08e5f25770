// The work the drawing services count as they go, and what the machine makes of it at a
// pace: the clock moves on while it draws, the host sees the picture as it stands, and
// keys that arrive wait in the buffer for the show's own polls.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/circle.hpp"
#include "display/clock.hpp"
#include "display/draw_string.hpp"
#include "display/flood_fill.hpp"
#include "display/line.hpp"
#include "display/machine.hpp"
#include "display/pattern_fill.hpp"
#include "display/plot_point.hpp"
#include "graphics_display.hpp"
#include "support/scripted_port.hpp"

namespace sundotte {
namespace {

using test::in_graphics_mode;
using test::ScriptedPort;

// A closed outline of 10 x 10 around (10, 10) to (19, 19) in attribute 8: 64 pixels inside.
DisplayState display_with_outline() {
  DisplayState display = in_graphics_mode();
  draw_line(display, at(10, 10), at(19, 19), 8, solid_style, LineKind::box);
  display.work = {};
  return display;
}

TEST(WorkCount, EachServiceCountsThePixelsItWritesOrExamines) {
  struct Case {
    const char* what;
    std::function<void(DisplayState&)> call;
    Work work;
  };
  const std::vector<Case> cases = {
      {"a line steps its longer side",
       [](DisplayState& d) { draw_line(d, at(0, 0), at(9, 3), 7, solid_style, LineKind::line); },
       {10, 0}},
      {"a column",
       [](DisplayState& d) { draw_line(d, at(5, 5), at(5, 20), 7, solid_style, LineKind::line); },
       {16, 0}},
      {"a clipped line only its part on the screen",
       [](DisplayState& d) {
         draw_line(d, at(-10, 50), at(9, 50), 7, solid_style, LineKind::line);
       },
       {10, 0}},
      {"a line that misses the screen nothing",
       [](DisplayState& d) {
         draw_line(d, at(-10, -10), at(-1, -5), 7, solid_style, LineKind::line);
       },
       {0, 0}},
      {"a box outline its four sides",
       [](DisplayState& d) { draw_line(d, at(10, 10), at(19, 14), 7, solid_style, LineKind::box); },
       {30, 0}},
      {"a filled box its part on the screen",
       [](DisplayState& d) {
         draw_line(d, at(-5, -5), at(4, 4), 7, solid_style, LineKind::filled_box);
       },
       {25, 0}},
      {"whole rows",
       [](DisplayState& d) {
         draw_line(d, at(0, 0), at(319, 1), 7, solid_style, LineKind::filled_box);
       },
       {640, 0}},
      {"a circle its eight eighths",
       [](DisplayState& d) { draw_circle(d, at(100, 100), 10.0f, 7, std::nullopt); },
       {64, 0}},
      {"a point nothing: it is paid by the call",
       [](DisplayState& d) { plot_point(d, at(1, 1), 7); },
       {0, 0}},
      {"a draw string its commands and its lines",
       [](DisplayState& d) { draw_string(d, "bm 10,10 r5 d5"); },
       {12, 4}},
  };
  for (const Case& c : cases) {
    DisplayState display = in_graphics_mode();
    c.call(display);
    EXPECT_EQ(display.work.pixels, c.work.pixels) << c.what;
    EXPECT_EQ(display.work.commands, c.work.commands) << c.what;
  }
}

// Each of the 8 rows inside is found as a stretch and looked at from the row before it,
// but the start's row, which is only found; the outline's rows above and below are
// looked at once.
TEST(WorkCount, AFillExaminesEachPixelTwiceAndTheBorderRowsAboveAndBelow) {
  DisplayState flood = display_with_outline();
  flood_fill(flood, at(12, 12), 3, 8);
  EXPECT_EQ(flood.work.pixels, 2u * 64 - 8 + 2 * 8);
  DisplayState pattern = display_with_outline();
  pattern_fill(pattern, at(12, 12), "\xAA", 8, std::nullopt);
  EXPECT_EQ(pattern.work.pixels, flood.work.pixels);
  DisplayState on_border = display_with_outline();
  flood_fill(on_border, at(10, 10), 3, 8);
  EXPECT_EQ(on_border.work.pixels, 1u);
}

// Enough whole-page clears to take `ticks` ticks at the period pace.
int clears_for(double ticks) {
  return static_cast<int>(ticks * tick_microseconds / period_costs.clear_page.call_us);
}

TEST(MachinePacing, AtTheInstantPaceTheClockStandsStillWhileTheMachineDraws) {
  ScriptedPort port;
  Machine machine(port, port);
  machine.set_pages(0, 0);
  for (int i = 0; i < clears_for(20); ++i) machine.clear_page();
  EXPECT_EQ(port.elapsed(), 0u);
}

TEST(MachinePacing, AtAPaceTheClockMovesOnAsTheDrawingPassesTicks) {
  struct Case {
    double pace;
    std::uint32_t ticks;
  };
  for (const Case c : {Case{1.0, 20}, Case{4.0, 5}, Case{0.5, 40}}) {
    ScriptedPort port;
    Machine machine(port, port, c.pace);
    machine.set_pages(0, 0);
    const std::uint32_t before = port.elapsed();
    for (int i = 0; i < clears_for(20.5); ++i) machine.clear_page();
    EXPECT_NEAR(port.elapsed() - before, c.ticks, 1) << c.pace;
  }
}

TEST(MachinePacing, TheHostSeesThePictureAsItStandsAtEachTick) {
  ScriptedPort port;
  Machine machine(port, port, 1.0);
  machine.set_pages(0, 0);
  int rows_drawn = 0;
  std::vector<int> rows_seen;
  port.on_wait = [&](std::uint32_t, Keyboard&) {
    const Page& shown = machine.display().visual();
    int rows = 0;
    while (rows < screen_height && shown.at(0, rows) == 9) ++rows;
    EXPECT_EQ(rows, rows_drawn);
    rows_seen.push_back(rows);
  };
  for (int y = 0; y < screen_height; ++y) {
    rows_drawn = y + 1;  // the clock moves once the call has drawn
    machine.draw_line(at(0, static_cast<i16>(y)), at_reals(319.0f, static_cast<float>(y)), 9,
                      solid_style, LineKind::line);
  }
  ASSERT_GE(rows_seen.size(), 2u);  // the screen fills up over more than one tick
  EXPECT_LT(rows_seen.front(), rows_seen.back());
}

TEST(MachinePacing, AKeyArrivingWhileItDrawsWaitsForTheShowsPoll) {
  ScriptedPort port;
  port.key_at(3, 'k');
  Machine machine(port, port, 1.0);
  machine.set_pages(0, 0);
  port.trace.clear();
  for (int i = 0; i < clears_for(6); ++i) machine.clear_page();
  EXPECT_GE(port.elapsed(), 5u);
  EXPECT_TRUE(port.trace.empty());  // the drawing polls nothing
  EXPECT_EQ(machine.poll_key(), "k");
}

TEST(MachinePacing, AWaitForTheClockStartsTheDrawingAgainAtATick) {
  ScriptedPort port;
  Machine machine(port, port, 1.0);
  machine.set_pages(0, 0);
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < clears_for(0.9); ++i) machine.clear_page();
    machine.sleep_until_next_tick();
  }
  EXPECT_EQ(port.elapsed(), 3u);  // each round's 0.9 tick of drawing ends at the wait
}

}  // namespace
}  // namespace sundotte
