// The host in real time on a clock and a screen of the test's own: where its waits end,
// what the captures and the screen are given, and the run's end on it.
#include "host/realtime/real_time_host.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/clock.hpp"
#include "display/program_exit.hpp"
#include "screen_under_test.hpp"
#include "support/graphics_mode.hpp"

namespace sundotte {
namespace {

using namespace std::chrono_literals;

using test::in_graphics_mode;
using test::ScreenUnderTest;

// The ticks the captures saw end, and whether with a picture.
struct TickLog : CaptureSink {
  bool wants = true;
  std::vector<std::uint32_t> ticks;
  bool wants_pictures() const override { return wants; }
  void tick_ended(std::uint32_t tick, const ShownPicture&) override { ticks.push_back(tick); }
};

// The host on the test's clock and screen, the captures logging the ticks.
struct Rig {
  Rig() {
    auto log = std::make_unique<TickLog>();
    ticks = &log->ticks;
    captures.add(std::move(log));
    auto owned = std::make_unique<ScreenUnderTest>();
    screen = owned.get();
    RealClock clock = owned->clock();
    host = std::make_unique<RealTimeHost>(std::move(owned), std::move(clock), captures,
                                          std::chrono::milliseconds{500});
  }

  Captures captures;
  std::vector<std::uint32_t>* ticks = nullptr;
  ScreenUnderTest* screen = nullptr;
  std::unique_ptr<RealTimeHost> host;
  DisplayState display = in_graphics_mode();
  Keyboard keys;
};

// The clock `ticks` ticks and `us` microseconds after the start.
RealClock::Time at(std::uint64_t ticks, int us = 0) {
  return RealClock::Time{} + tick_begins(ticks) + std::chrono::microseconds{us};
}

class RealTimeHostTest : public ::testing::Test, protected Rig {};

TEST_F(RealTimeHostTest, AWaitSleepsUntilTheNextBoundaryOfTheClock) {
  screen->now = at(0, 20'000);
  host->wait(display, keys, Wake::at_tick);
  EXPECT_EQ(screen->now, at(1));
  EXPECT_EQ(*ticks, std::vector<std::uint32_t>{0});
}

// A wake that comes late (a loaded machine) does not put off the waits after it: the
// drawing that waits for each of its ticks keeps to the clock, as on the virtual one.
TEST_F(RealTimeHostTest, AWakeThatCameLateDoesNotPutOffTheNextWait) {
  screen->on_sleep = [this](RealClock::Time until, Keyboard*) { screen->now = until + 80ms; };
  host->wait(display, keys, Wake::at_tick);  // woken in tick 2, not 1
  EXPECT_EQ(screen->sleeps, 1);
  host->wait(display, keys, Wake::at_tick);  // tick 2 has begun: no sleep
  EXPECT_EQ(screen->sleeps, 1);
  host->wait(display, keys, Wake::at_tick);  // tick 3 is to come
  EXPECT_EQ(screen->sleeps, 2);
  EXPECT_EQ(*ticks, (std::vector<std::uint32_t>{0, 1, 2, 3}));
}

TEST_F(RealTimeHostTest, AWaitFromTheShowsReadingOfTheClockWaitsForTheTickAfterIt) {
  screen->now = at(7, 3);  // the show computed for seven ticks
  EXPECT_EQ(host->clock_tick(), 7u);
  host->wait(display, keys, Wake::at_tick);
  EXPECT_EQ(screen->now, at(8));
  EXPECT_EQ(*ticks, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(RealTimeHostTest, AKeyDownEndsAWaitForOneAtOnce) {
  screen->on_sleep = [this](RealClock::Time, Keyboard* taken) {
    screen->now += 1ms;
    taken->key_down_with_code(' ');
  };
  host->wait(display, keys, Wake::at_tick_or_key_down);
  EXPECT_EQ(screen->sleeps, 1);
  EXPECT_LT(screen->now, at(1));
  EXPECT_TRUE(ticks->empty());
}

TEST_F(RealTimeHostTest, TheScreenIsShownAChangedPictureAtMostOnceATick) {
  host->pump(display, keys);
  ASSERT_EQ(screen->presented.size(), 1u);
  display.pages[0].at(0, 0) = 3;
  host->pump(display, keys);  // the same tick: it waits for the next
  EXPECT_EQ(screen->presented.size(), 1u);
  host->wait(display, keys, Wake::at_tick);
  host->pump(display, keys);
  ASSERT_EQ(screen->presented.size(), 2u);
  EXPECT_EQ(screen->presented[1].pixels[0], 3);
  host->wait(display, keys, Wake::at_tick);  // unchanged: nothing new to show
  host->pump(display, keys);
  EXPECT_EQ(screen->presented.size(), 2u);
}

TEST_F(RealTimeHostTest, ClosingTheScreenEndsTheRunAtOnce) {
  screen->on_sleep = [this](RealClock::Time, Keyboard*) { screen->user_closed = true; };
  try {
    host->wait(display, keys, Wake::at_tick);
    FAIL() << "the wait went on";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  const std::size_t shown = screen->presented.size();
  EXPECT_EQ(host->program_ends(display, 0), 0);
  EXPECT_EQ(screen->presented.size(), shown);  // nothing more is shown in a closed window
  EXPECT_EQ(screen->sleeps, 1);
}

TEST(RealTimeHost, TheLastPictureStaysAMomentAfterTheShowsEnd) {
  struct Case {
    int status;
    std::size_t shown;
    RealClock::Time until;
  };
  for (const Case& c : {Case{0, 1, RealClock::Time{} + 500ms}, Case{2, 0, RealClock::Time{}}}) {
    Rig rig;
    EXPECT_EQ(rig.host->program_ends(rig.display, c.status), c.status);
    EXPECT_EQ(rig.screen->presented.size(), c.shown) << c.status;
    EXPECT_EQ(rig.screen->now, c.until) << c.status;
  }
}

}  // namespace
}  // namespace sundotte
