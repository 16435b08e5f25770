#include "host/realtime/real_clock.hpp"

#include <gtest/gtest.h>

#include "display/clock.hpp"
#include "display/host_port.hpp"

namespace sundotte {
namespace {

using std::chrono::microseconds;

// A tick is 65536 / 1193182 s = 54925.4 microseconds.
TEST(RealClock, TicksBeginOnTheTimersBoundaries) {
  struct Case {
    std::int64_t since_start_us;
    std::uint64_t ticks;
  };
  for (const Case& c : {Case{-5, 0}, Case{0, 0}, Case{54925, 0}, Case{54926, 1}, Case{109850, 1},
                        Case{109851, 2}, Case{1'000'000, 18},
                        // 1193182 ticks take exactly 65536 seconds.
                        Case{65'535'999'999, 1'193'181}, Case{65'536'000'000, 1'193'182}}) {
    EXPECT_EQ(ticks_after(microseconds{c.since_start_us}), c.ticks) << c.since_start_us;
  }
  EXPECT_EQ(tick_begins(0), microseconds{0});
  EXPECT_EQ(tick_begins(1), microseconds{54926});
  EXPECT_EQ(tick_begins(1'193'182), microseconds{65'536'000'000});
}

// Sleeping until tick_begins(k) must never wake a microsecond before tick k, nor later.
TEST(RealClock, EachTickBeginsAtTheFirstMomentItHasPassed) {
  for (std::uint64_t k = 1; k < 200'000; ++k) {
    const microseconds begins = tick_begins(k);
    ASSERT_EQ(ticks_after(begins), k);
    ASSERT_EQ(ticks_after(begins - microseconds{1}), k - 1);
  }
}

TEST(RealClock, StartsAtTheTickOfItsTimeOfDayAndWrapsAtMidnight) {
  const std::uint32_t last_hundredths = 8'639'995;  // 23:59:59.95
  const RealClock clock(last_hundredths);
  const std::uint32_t first = start_tick(last_hundredths);
  EXPECT_EQ(clock.tick_of(0), first);
  EXPECT_EQ(clock.tick_of(ticks_per_day - first), 0u);
  EXPECT_EQ(clock.tick_of(ticks_per_day), first);
  EXPECT_LT(clock.ticks_since_start(), 2u);  // it has only just started
}

}  // namespace
}  // namespace sundotte
