// Ticks, the hundredths each shows, and the tick at which a time of day starts.
#include "display/clock.hpp"

#include <gtest/gtest.h>

#include "display/host_port.hpp"

namespace sundotte {
namespace {

// Hundredths of a second since midnight: at(4, 0, 0, 1) is 1,440,001.
constexpr std::uint32_t at(int h, int m, int s, int c) {
  return static_cast<std::uint32_t>(((h * 60 + m) * 60 + s) * 100 + c);
}

TEST(Clock, HundredthsOfTheFirstTicks) {
  // A tick lasts about 5.49 hundredths and the fraction is dropped, not rounded: two ticks make
  // 10.98 and show 10.
  const std::uint32_t expected[] = {0, 5, 10, 16, 21, 27, 32, 38, 43, 49, 54, 60};
  for (std::uint32_t n = 0; n < 12; ++n) EXPECT_EQ(tick_hundredths(n), expected[n]) << n;
}

TEST(Clock, TimerValuesOfNeighbouringTicksAreFiveOrSixHundredthsApart) {
  // The stride of 997 samples pairs across the whole day. It starts at 1 because each tick is
  // compared with the one before.
  for (std::uint32_t n = 1; n < ticks_per_day; n += 997) {
    const std::uint32_t step = tick_hundredths(n) - tick_hundredths(n - 1);
    ASSERT_TRUE(step == 5 || step == 6) << n;
  }
  EXPECT_EQ(tick_seconds(1), 0.05f);
  EXPECT_EQ(tick_seconds(3), 0.16f);
  EXPECT_EQ(tick_seconds(262174), static_cast<float>(14400.01));
}

TEST(Clock, MidnightFallsBackToZero) {
  EXPECT_EQ(tick_hundredths(ticks_per_day - 1), 8639979u);
  EXPECT_EQ(tick_seconds(ticks_per_day - 1), static_cast<float>(86399.79));
  EXPECT_EQ(tick_seconds(0), 0.0f);
}

TEST(Clock, StartTickIsTheFirstTickNotBeforeTheTimeOfDay) {
  // 04:00:00.00 is no tick's time: the clock starts at the tick showing 04:00:00.01.
  EXPECT_EQ(start_tick(at(4, 0, 0, 0)), 262174u);
  EXPECT_EQ(tick_hundredths(262174), at(4, 0, 0, 1));
  EXPECT_EQ(start_tick(at(4, 0, 0, 1)), 262174u);
  // Ticks 262173 and 262174 show .95 and .01, six hundredths apart, so a time of .96 already
  // belongs to the later one.
  EXPECT_EQ(start_tick(at(3, 59, 59, 95)), 262173u);
  EXPECT_EQ(tick_hundredths(262173), at(3, 59, 59, 95));
  EXPECT_EQ(start_tick(at(3, 59, 59, 96)), 262174u);
  EXPECT_EQ(start_tick(0), 0u);
  EXPECT_EQ(start_tick(at(12, 0, 0, 0)), 786522u);
}

TEST(Clock, TimesAfterTheLastTickOfTheDayStartAfterMidnight) {
  // The day's 1,573,040 ticks end at 23:59:59.79; later times wrap past midnight.
  EXPECT_EQ(start_tick(at(23, 59, 59, 79)), ticks_per_day - 1);
  EXPECT_EQ(start_tick(at(23, 59, 59, 80)), 0u);
  // Counting on from .79, ticks 0 to 3 fall near .85, .90, .96 and 1.01, so tick 3 is the first
  // not before .99.
  EXPECT_EQ(start_tick(at(23, 59, 59, 99)), 3u);
}

TEST(Clock, EveryTimeOfDayStartsAtTheFirstTickNotBeforeIt) {
  // The loop stops at the last tick's time, since later times wrap to small ticks and would fail
  // the first check.
  for (std::uint32_t c = 0; c <= at(23, 59, 59, 79); c += 4099) {
    const std::uint32_t n = start_tick(c);
    ASSERT_GE(tick_hundredths(n), c);
    // Tick 0 has none before it, and the unsigned n - 1 would wrap.
    if (n > 0) {
      ASSERT_LT(tick_hundredths(n - 1), c);
    }
  }
}

}  // namespace
}  // namespace sundotte
