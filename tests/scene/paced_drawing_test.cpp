// The whole show at the pace of the period machine, as its trace tells it: the title and
// the eight frames take time to draw, N times less at N times the pace; the grass is
// drawn on the page on screen and the lawnmower behind page 7; a key pressed in the
// middle of the far lawn ends the show at the row's poll, with the wipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/clock.hpp"
#include "frame/show.hpp"
#include "support/show_run.hpp"
#include "support/trace_events.hpp"

namespace sundotte {
namespace {

using test::ShowRun;
using test::TraceEvent;

constexpr std::uint32_t noon_hundredths = 12 * 3600 * 100;
constexpr std::size_t far_rows = std::size_t{3} * 24;
constexpr std::size_t grass_rows = far_rows + std::size_t{4} * 32;

struct PacedShow {
  int status = -1;
  std::uint32_t ticks = 0;  // at the end of the program
  std::vector<TraceEvent> events;
};

PacedShow play(std::optional<double> pace, std::optional<std::uint32_t> key_at = std::nullopt) {
  std::vector<std::uint32_t> keys;
  if (key_at) keys.push_back(*key_at);
  ShowRun run("/X/S1/D1", start_tick(noon_hundredths), keys, pace);
  PacedShow show;
  show.status = run.run([](Show& s) { run_show(s); }).value_or(-1);
  show.ticks = run.elapsed();
  show.events = test::trace_events(run.trace.lines);
  return show;
}

bool is(const TraceEvent& event, std::string_view kind, std::string_view args) {
  return event.kind == kind && event.args == args;
}

// Where the two stretches begin and end in the trace.
struct Stretches {
  std::size_t title_begins = 0;  // the credits' last event: the title is drawn after it
  std::size_t title_pause = 0;
  std::size_t frames_begin = 0;      // clear_all_pages' first page
  std::size_t animation_begins = 0;  // cycle_frames' first page switch, a tick after entry
  std::uint32_t title_ticks = 0;
  std::uint32_t frames_ticks = 0;
};

Stretches stretches_of(const std::vector<TraceEvent>& events) {
  Stretches s;
  while (!is(events.at(s.title_pause), "pause", "3")) ++s.title_pause;
  EXPECT_TRUE(is(events.at(s.title_pause - 1), "dac", "7 60 0 0"));  // the title's last call
  s.title_begins = s.title_pause - 2;
  s.frames_begin = s.title_pause;
  while (!is(events.at(s.frames_begin), "pages", "0 5")) ++s.frames_begin;
  s.animation_begins = s.frames_begin;
  while (!is(events.at(s.animation_begins), "pages", "0 0") ||
         events.at(s.animation_begins + 1).kind != "poll") {
    ++s.animation_begins;
  }
  s.title_ticks = events[s.title_pause].tick - events[s.title_begins].tick;
  s.frames_ticks = events[s.animation_begins].tick - 1 - events[s.frames_begin].tick;
  return s;
}

// The positions of the grass polls, one a row, in the trace.
std::vector<std::size_t> grass_polls(const PacedShow& show, const Stretches& s) {
  std::vector<std::size_t> polls;
  for (std::size_t i = s.frames_begin; i < s.animation_begins; ++i) {
    if (show.events[i].kind == "poll") polls.push_back(i);
  }
  EXPECT_EQ(polls.size(), grass_rows);
  return polls;
}

TEST(PacedDrawing, APaceOfNDividesEachStretchByN) {
  const Stretches instant = stretches_of(play(std::nullopt).events);
  EXPECT_EQ(instant.title_ticks, 0u);
  EXPECT_EQ(instant.frames_ticks, 0u);

  const Stretches period = stretches_of(play(1.0).events);
  // The viewer watches both come: each lasts well over a second.
  EXPECT_GT(period.title_ticks, 18u);
  EXPECT_GT(period.frames_ticks, 18u);
  for (const double pace : {2.0, 4.0, 0.5}) {
    const Stretches paced = stretches_of(play(pace).events);
    EXPECT_NEAR(paced.title_ticks, period.title_ticks / pace, 1.0) << pace;
    EXPECT_NEAR(paced.frames_ticks, period.frames_ticks / pace, 1.0) << pace;
  }
}

TEST(PacedDrawing, TheAnimationKeepsItsLengthOnTheMovedClock) {
  const PacedShow show = play(1.0);
  ASSERT_EQ(show.status, 0);
  const Stretches s = stretches_of(show.events);
  std::size_t switches = 0;
  for (std::size_t i = s.animation_begins; i < show.events.size(); ++i) {
    if (show.events[i].kind == "pages") ++switches;
  }
  // /D1: the first tick more than a second after cycle_frames read the clock.
  EXPECT_GE(switches, 18u);
  EXPECT_LE(switches, 19u);
  // The tick at which the time is up, then the wipe's ten.
  EXPECT_EQ(show.ticks, show.events.back().tick + 1 + 10);
}

TEST(PacedDrawing, TheGrassIsDrawnOnScreenAndTheLawnmowerBehindPageSeven) {
  const PacedShow show = play(1.0);
  const Stretches s = stretches_of(show.events);
  const std::vector<std::size_t> polls = grass_polls(show, s);
  ASSERT_EQ(polls.size(), grass_rows);
  const auto pages_between = [&](std::size_t from, std::size_t to) {
    std::vector<TraceEvent> pages;
    for (std::size_t i = from; i < to; ++i) {
      if (show.events[i].kind == "pages") pages.push_back(show.events[i]);
    }
    return pages;
  };
  for (std::size_t row = 1; row < grass_rows; ++row) {
    if (row == far_rows) continue;  // the lawnmower and the smoke come between the lawns
    const std::vector<TraceEvent> pages = pages_between(polls[row - 1], polls[row]);
    ASSERT_EQ(pages.size(), 8u) << row;
    for (std::size_t p = 0; p < 8; ++p) {
      EXPECT_EQ(pages[p].args, std::to_string(p) + " " + std::to_string(p)) << row;
    }
    EXPECT_LT(pages.front().tick, pages.back().tick) << row;  // the row takes ticks to draw
  }
  // From the far lawn's last poll to the near lawn's first page.
  std::vector<TraceEvent> mower = pages_between(polls[far_rows - 1], polls[far_rows]);
  const auto near_lawn = std::find_if(mower.begin(), mower.end(),
                                      [](const TraceEvent& event) { return event.args == "0 0"; });
  ASSERT_NE(near_lawn, mower.end());
  mower.erase(near_lawn, mower.end());
  ASSERT_GE(mower.size(), 16u);
  for (const TraceEvent& event : mower) EXPECT_TRUE(event.args.ends_with(" 7")) << event.args;
  EXPECT_LT(mower.front().tick, mower.back().tick);
}

TEST(PacedDrawing, AKeyInTheMiddleOfTheFarLawnEndsTheShowAtTheRowsPoll) {
  const PacedShow unpressed = play(1.0);
  const Stretches s = stretches_of(unpressed.events);
  const std::vector<std::size_t> polls = grass_polls(unpressed, s);
  const std::size_t row = far_rows / 2;
  const std::uint32_t key_at = unpressed.events[polls[row - 1]].tick + 1;
  ASSERT_LT(key_at, unpressed.events[polls[row]].tick);  // while the row is being drawn

  const PacedShow pressed = play(1.0, key_at);
  EXPECT_EQ(pressed.status, 0);
  std::vector<TraceEvent> seen;  // the grass polls
  for (std::size_t i = s.frames_begin; i < pressed.events.size(); ++i) {
    if (pressed.events[i].kind == "poll") seen.push_back(pressed.events[i]);
  }
  ASSERT_EQ(seen.size(), row + 1);
  for (std::size_t r = 0; r < row; ++r) EXPECT_EQ(seen[r].args, "-") << r;
  EXPECT_EQ(seen.back().args, "32");
  EXPECT_EQ(seen.back().tick, unpressed.events[polls[row]].tick);
  EXPECT_EQ(pressed.events.back(), seen.back());    // nothing is drawn or switched after it
  EXPECT_EQ(pressed.ticks, seen.back().tick + 10);  // but the wipe
}

}  // namespace
}  // namespace sundotte
