// The animation: how long /D lets it run, the pages it shows, and the end at midnight.
#include "scene/cycle_frames.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/clock.hpp"
#include "scene_fixture.hpp"

namespace sundotte {
namespace {

using test::SceneShow;

struct CycleRun {
  int status = -1;
  std::vector<std::string> shown;  // the "A V" of every page switch, in order
  bool ends_by_time = false;
};

// cycle_frames as the set-up enters it: page 7 on screen, the counter at 8.
CycleRun cycle(std::uint32_t start_tick, float anim_seconds, std::int64_t key_at = -1) {
  std::vector<std::uint32_t> keys;
  if (key_at >= 0) keys.push_back(static_cast<std::uint32_t>(key_at));
  SceneShow s(start_tick, keys);
  s.machine.set_pages(7, 7);
  s.show.page_counter = 8;
  s.show.settings.anim_seconds = anim_seconds;
  const std::size_t before = s.trace.lines.size();
  CycleRun run;
  run.status = s.run_to_end([&] { cycle_frames(s.show); });
  for (std::size_t k = before; k < s.trace.lines.size(); ++k) {
    const std::string& line = s.trace.lines[k];
    const auto kind = line.find(" pages ");
    if (kind != std::string::npos) run.shown.push_back(line.substr(kind + 7));
  }
  run.ends_by_time = s.watch.animation_ends_by_time;
  return run;
}

TEST(CycleFrames, ShowsPageZeroFirstThenEachPageInTurn) {
  const CycleRun run = cycle(0, 0.0f, 20);
  ASSERT_GE(run.shown.size(), 10u);
  for (std::size_t k = 0; k < run.shown.size(); ++k) {
    const std::string page = std::to_string(k % 8);
    EXPECT_EQ(run.shown[k], page + " " + page) << k;
  }
}

TEST(CycleFrames, OneSecondStopsAtTheFirstTickPastTheEndTime) {
  // Start ticks across a second of the clock: the steps of 5 and 6 hundredths fall
  // differently from one start to the next.
  for (std::uint32_t start = 1000; start < 1020; ++start) {
    const CycleRun run = cycle(start, 1.0f);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.ends_by_time);
    EXPECT_TRUE(run.shown.size() == 18 || run.shown.size() == 19)
        << "start tick " << start << ": " << run.shown.size() << " switches";
  }
}

TEST(CycleFrames, AKeyEndsItRightAfterThePageSwitch) {
  struct Case {
    float anim_seconds;
    std::uint32_t key_at;
    std::size_t switches;
  };
  // The key arrives while the loop waits for tick k; the switch of that tick is made.
  for (const Case& c : {Case{0.0f, 1, 1}, Case{0.0f, 40, 40}, Case{5.0f, 3, 3}}) {
    const CycleRun run = cycle(500, c.anim_seconds, c.key_at);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.shown.size(), c.switches) << "key at " << c.key_at;
    EXPECT_EQ(run.ends_by_time, c.anim_seconds != 0.0f);
  }
}

// The timer drops back to 0 at midnight instead of passing the day's last value, so an
// end time at or past that value is never passed: only a key ends the animation.
TEST(CycleFrames, EndTimeIsNotWrappedAtMidnight) {
  struct Case {
    std::uint32_t ticks_before_midnight;
    float anim_seconds;
    bool ends_by_time;
  };
  const Case cases[] = {
      {40, 1.0f, true},    // ends a second later, before midnight
      {20, 1.0f, true},    // ends at the last tick of the day, which passes start + 1 s
      {18, 1.0f, false},   // start + 1 s reaches the last timer value of the day
      {10, 60.0f, false},  // would end after midnight: runs on through it
  };
  for (const Case& c : cases) {
    const CycleRun run = cycle(ticks_per_day - c.ticks_before_midnight, c.anim_seconds, 200);
    EXPECT_EQ(run.ends_by_time, c.ends_by_time) << c.ticks_before_midnight;
    if (c.ends_by_time) {
      EXPECT_LT(run.shown.size(), 20u);
    } else {
      EXPECT_EQ(run.shown.size(), 200u) << c.ticks_before_midnight;
    }
  }
}

TEST(LastTimerValueOfDay, IsTheValueAtTheLastTickBeforeMidnight) {
  EXPECT_FLOAT_EQ(last_timer_value_of_day(), 86399.79f);
}

}  // namespace
}  // namespace sundotte
