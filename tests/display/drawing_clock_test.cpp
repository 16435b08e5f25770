// The drawing's time at a pace: charges add up, the tick boundaries they pass are
// counted, and the part of a tick left over waits for the next charge.
#include "display/drawing_clock.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "display/clock.hpp"

namespace sundotte {
namespace {

constexpr double tick = tick_microseconds;

TEST(DrawingClock, AtTheInstantPaceNoChargePassesATick) {
  DrawingClock clock(std::nullopt);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(clock.charge(10 * tick), 0u);
}

TEST(DrawingClock, ChargesPassTheBoundariesTheyReach) {
  struct Case {
    double first_us;
    double second_us;
    std::uint32_t after_first;
    std::uint32_t after_second;
  };
  const Case cases[] = {
      {0.5 * tick, 0.49 * tick, 0, 0},  // still short of the first boundary
      {0.5 * tick, 0.5 * tick, 0, 1},   // exactly on it
      {2.5 * tick, 0.5 * tick, 2, 1},   // the half tick left over is finished by the next
      {tick, 0.0, 1, 0},                // a charge of nothing passes nothing
  };
  for (const Case& c : cases) {
    DrawingClock clock(1.0);
    EXPECT_EQ(clock.charge(c.first_us), c.after_first) << c.first_us;
    EXPECT_EQ(clock.charge(c.second_us), c.after_second) << c.first_us;
  }
}

TEST(DrawingClock, APaceOfNDividesTheTicksByN) {
  struct Case {
    double pace;
    std::uint32_t ticks;  // of a drawing of 100 ticks at the period pace
  };
  for (const Case c : {Case{1.0, 100}, Case{4.0, 25}, Case{0.5, 200}, Case{3.0, 33}}) {
    DrawingClock clock(c.pace);
    std::uint32_t passed = 0;
    for (int i = 0; i < 10000; ++i) passed += clock.charge(tick / 100);
    // Sums of small charges can fall a rounding short of the last boundary.
    EXPECT_NEAR(passed, c.ticks, 1) << c.pace;
  }
}

TEST(DrawingClock, AWaitStartsTheDrawingAgainAtABoundary) {
  DrawingClock clock(1.0);
  EXPECT_EQ(clock.charge(0.9 * tick), 0u);
  clock.tick_began();
  EXPECT_EQ(clock.charge(0.9 * tick), 0u);
  EXPECT_EQ(clock.charge(0.1 * tick), 1u);
}

}  // namespace
}  // namespace sundotte
