/*
 * Runs the show, or its closing wipe alone, against a simulated machine and checks what happens at
 * which tick. The first tests read the trace: the opening lines, and when a key pressed early is
 * noticed. The Wipe tests start from a page filled with one colour and look at its pixels, either
 * at the ticks between passes or at the moment the program ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/quit_with_wipe.hpp"
#include "frame/show.hpp"
#include "support/opening_trace.hpp"
#include "support/show_run.hpp"
#include "support/trace_events.hpp"

namespace sundotte {
namespace {

using test::of_kind;
using test::ShowRun;
using test::trace_events;
using test::TraceEvent;

TEST(Sequence, OpensWithTheStartFadeThenTheGraphicsModeWithBlackEntries) {
  ShowRun run("/X");
  run.run(run_show, 45);

  const std::vector<std::string> expected = test::opening_trace();
  // Guards the copy below, which would run past the end of a shorter trace.
  ASSERT_GE(run.trace.lines.size(), expected.size());
  const std::vector<std::string> opening(
      run.trace.lines.begin(),
      run.trace.lines.begin() + static_cast<std::ptrdiff_t>(expected.size()));
  EXPECT_EQ(opening, expected);
  // Then the credits' first ramp, its first level one tick later.
  EXPECT_EQ(run.trace.lines[expected.size()], "42 dac 1 0 0 0");
}

TEST(Sequence, KeyDuringTheStartFadeIsSeenOnlyAfterTheFirstCreditsRamp) {
  ShowRun run("/X", 0, {5});
  const auto status = run.run(run_show);

  ASSERT_EQ(status, 0);
  const auto events = trace_events(run.trace.lines);
  const auto polls = of_kind(events, "poll");
  // The key pressed at tick 5 shows up in a single poll, since the start fade and the ramp do not
  // look at the keyboard.
  ASSERT_EQ(polls.size(), 1u);
  // 41 ticks of start fade, 13 of the credit line's ramp at step 5.
  EXPECT_EQ(polls[0], (TraceEvent{54, "poll", "32"}));
  EXPECT_EQ(of_kind(events, "dac").back(), (TraceEvent{54, "dac", "1 60 60 60"}));
  // The ramp goes from 0 to 60 in steps of 5, which is 13 levels, so it ends at tick 41 + 13 = 54.
  // The wipe adds its 10 ticks.
  EXPECT_EQ(run.elapsed(), 64u);
}

// The wipe on a page filled with attribute 9, pass by pass.
class Wipe : public ::testing::Test {
 protected:
  void SetUp() override {
    run.machine.set_pages(0, 0);
    run.machine.draw_line(at(0, 0), at(319, 199), 9, solid_style, LineKind::filled_box);
    run.trace.lines.clear();
  }
  // Page 0 is returned whichever page is active; the test that wipes page 3 relies on this.
  const Page& page() const { return run.machine.display().pages[0]; }
  ShowRun run;
};

TEST_F(Wipe, EachPassShiftsTheCombOnePixelRight) {
  std::vector<std::string> rows;  // row 0 as seen before each pass: '.' black, '#' not
  // The tick comes before the drawing of its pass, so rows[0] is the untouched page and rows[k]
  // shows the work of passes 0 to k - 1.
  run.watch.on_tick = [this, &rows](std::uint32_t) {
    std::string row;
    for (int x = 0; x < 320; ++x) row += page().at(x, 0) == 0 ? '.' : '#';
    rows.push_back(row);
  };
  const auto status = run.run(quit_with_wipe);

  ASSERT_EQ(status, 0);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], std::string(320, '#'));
  // Stops at pass 8, because no tick follows the last pass; its result is checked in the next
  // test.
  for (int pass = 0; pass + 1 < 10; ++pass) {
    // After pass j: the two edge columns, and x with x mod 10 <= j.
    std::string expected;
    for (int x = 0; x < 320; ++x) {
      expected += (x == 0 || x == 319 || x % 10 <= pass) ? '.' : '#';
    }
    EXPECT_EQ(rows[pass + 1], expected) << "after pass " << pass;
  }
}

TEST_F(Wipe, LeavesTheWholePageBlackAfterTenTicksAndEndsWithStatusZero) {
  Page before_end;
  const auto status = run.run([this, &before_end](Show& show) {
    try {
      quit_with_wipe(show);
    } catch (const ProgramExit&) {
      before_end = page();
      throw;
    }
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(run.elapsed(), 10u);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) ASSERT_EQ(before_end.at(x, y), 0) << x << "," << y;
  }
}

TEST_F(Wipe, DrawsOnTheActivePageOnly) {
  // Page 3 is active and page 0 visual, so the filled page 0 must keep its 9 while the wipe takes
  // its usual ten ticks.
  run.machine.set_pages(3, 0);
  run.trace.lines.clear();
  Page shown;
  run.run([this, &shown](Show& show) {
    try {
      quit_with_wipe(show);
    } catch (const ProgramExit&) {
      shown = page();
      throw;
    }
  });
  EXPECT_EQ(shown.at(100, 100), 9);
  EXPECT_EQ(run.elapsed(), 10u);
}

}  // namespace
}  // namespace sundotte
