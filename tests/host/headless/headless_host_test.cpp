#include "host/headless/headless_host.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "display/clock.hpp"
#include "display/program_exit.hpp"
#include "host/system/signals.hpp"

namespace sundotte {
namespace {

// Notes what the captures were given, as "T kind args" lines.
struct Notebook {
  std::vector<std::string> lines;
};

class NotingSink : public CaptureSink {
 public:
  explicit NotingSink(Notebook& book) : book_(book) {}
  bool wants_pictures() const override { return true; }
  void event(std::uint32_t tick, std::string_view kind, std::string_view args) override {
    book_.lines.push_back(std::to_string(tick) + " " + std::string(kind) + " " + std::string(args));
  }
  void tick_ended(std::uint32_t tick, const ShownPicture& picture) override {
    book_.lines.push_back(std::to_string(tick) + " tick_ended " + std::to_string(picture.width));
  }

 private:
  Notebook& book_;
};

class HeadlessHostTest : public ::testing::Test {
 protected:
  HeadlessHost host(std::uint32_t start_tick, std::vector<std::uint32_t> keys) {
    return HeadlessHost(start_tick, std::move(keys), captures_);
  }
  void note() { captures_.add(std::make_unique<NotingSink>(book_)); }

  Captures captures_;
  Notebook book_;
  DisplayState display_ = start_up_display();
  Keyboard keyboard_;
};

TEST_F(HeadlessHostTest, TheClockMovesOneTickAWaitAndWrapsAtMidnight) {
  HeadlessHost h = host(ticks_per_day - 2, {});
  EXPECT_EQ(h.clock_tick(), ticks_per_day - 2);
  h.pump(display_, keyboard_);
  EXPECT_EQ(h.clock_tick(), ticks_per_day - 2);  // taking in keys moves nothing
  h.wait(display_, keyboard_, Wake::at_tick);
  EXPECT_EQ(h.clock_tick(), ticks_per_day - 1);
  h.wait(display_, keyboard_, Wake::at_tick_or_key_down);
  EXPECT_EQ(h.clock_tick(), 0u);
  EXPECT_EQ(h.ticks_since_start(), 2u);
}

TEST_F(HeadlessHostTest, KeysArriveAsTheClockReachesTheirTick) {
  HeadlessHost h = host(1000, {3, 0, 3});
  h.pump(display_, keyboard_);  // a key for tick 0 waits from the start
  EXPECT_EQ(keyboard_.key_downs(), 1u);
  EXPECT_EQ(keyboard_.take(), " ");
  for (int tick = 1; tick <= 2; ++tick) {
    h.wait(display_, keyboard_, Wake::at_tick);
    EXPECT_EQ(keyboard_.key_downs(), 1u) << tick;
  }
  h.wait(display_, keyboard_, Wake::at_tick_or_key_down);
  EXPECT_EQ(keyboard_.key_downs(), 3u);  // both keys of tick 3, as the clock reaches it
  EXPECT_EQ(keyboard_.take(), " ");
  EXPECT_EQ(keyboard_.take(), " ");
  EXPECT_TRUE(keyboard_.empty());
}

TEST_F(HeadlessHostTest, ATickZeroKeyIsWaitingAtTheFirstWait) {
  HeadlessHost h = host(0, {0});
  h.wait(display_, keyboard_, Wake::at_tick);
  EXPECT_EQ(keyboard_.key_downs(), 1u);
}

TEST_F(HeadlessHostTest, CapturesSeeEachTickEndBeforeTheClockMoves) {
  note();
  HeadlessHost h = host(0, {});
  captures_.event("mode", "graphics");
  h.wait(display_, keyboard_, Wake::at_tick);
  captures_.event("dac", "1 40 40 40");
  h.wait(display_, keyboard_, Wake::at_tick);
  EXPECT_EQ(book_.lines, (std::vector<std::string>{"0 mode graphics", "0 tick_ended 720",
                                                   "1 dac 1 40 40 40", "1 tick_ended 720"}));
}

// A signal ends the run at the next wait or key check with status 128 + N; each case
// runs in a child process, whose exit status carries what the host threw.
void stop_at(int signal_number, bool at_wait) {
  Captures captures;
  HeadlessHost h(0, {}, captures);
  DisplayState display = start_up_display();
  Keyboard keyboard;
  StopSignals stop_signals;
  h.wait(display, keyboard, Wake::at_tick);  // nothing noted yet: runs on
  std::raise(signal_number);
  try {
    if (at_wait) {
      h.wait(display, keyboard, Wake::at_tick);
    } else {
      h.pump(display, keyboard);
    }
  } catch (const ProgramExit& stop) {
    std::_Exit(stop.status);
  }
  std::_Exit(0);
}

TEST(HeadlessHostDeathTest, SignalsEndTheRunAtTheNextWaitOrKeyCheck) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(stop_at(SIGTERM, true), ::testing::ExitedWithCode(128 + SIGTERM), "");
  EXPECT_EXIT(stop_at(SIGINT, false), ::testing::ExitedWithCode(128 + SIGINT), "");
  EXPECT_EXIT(stop_at(SIGQUIT, true), ::testing::ExitedWithCode(128 + SIGQUIT), "");
}

}  // namespace
}  // namespace sundotte
