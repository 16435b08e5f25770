#include "palette/palette_ramp.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/show_run.hpp"
#include "support/trace_events.hpp"

namespace sundotte {
namespace {

using test::of_kind;
using test::ShowRun;
using test::trace_events;
using test::TraceEvent;

constexpr std::array<FadeWrite, 1> entry_1_grey{{{1, grey_level}}};

class RampAtEveryStep : public ::testing::TestWithParam<i16> {};

TEST_P(RampAtEveryStep, RiseWaitsThenWritesOneLevelATickAndEndsAtFull) {
  const i16 step = GetParam();
  ShowRun run;
  run.show.settings.text_step = step;
  run.run([](Show& show) { ramp_up(show, entry_1_grey); });

  const int steps = 60 / step + 1;
  EXPECT_EQ(run.elapsed(), static_cast<std::uint32_t>(steps));
  const auto writes = of_kind(trace_events(run.trace.lines), "dac");
  ASSERT_EQ(writes.size(), static_cast<std::size_t>(steps));
  for (int k = 0; k < steps; ++k) {
    const std::string v = std::to_string(k * step);
    // The wait comes first: level k is written at tick k + 1.
    EXPECT_EQ(writes[k],
              (TraceEvent{static_cast<std::uint32_t>(k + 1), "dac", "1 " + v + " " + v + " " + v}));
  }
  EXPECT_EQ(writes.back().args, "1 60 60 60");
}

TEST_P(RampAtEveryStep, FallEndsAtBlack) {
  const i16 step = GetParam();
  ShowRun run;
  run.show.settings.text_step = step;
  run.run([](Show& show) { ramp_down(show, entry_1_grey); });

  const auto writes = of_kind(trace_events(run.trace.lines), "dac");
  ASSERT_EQ(writes.size(), static_cast<std::size_t>(60 / step + 1));
  EXPECT_EQ(writes.front().args, "1 60 60 60");
  EXPECT_EQ(writes.back().args, "1 0 0 0");
  EXPECT_EQ(run.elapsed(), writes.size());
}

INSTANTIATE_TEST_SUITE_P(TextSteps, RampAtEveryStep, ::testing::Values(1, 2, 3, 4, 5));

TEST(PaletteRamp, MakesItsWritesInOrderWithEachComponentForm) {
  constexpr std::array<FadeWrite, 2> writes{{
      {9, {Component::level, Component::rest, Component::zero}},
      {4, {Component::full, Component::level, Component::rest}},
  }};
  ShowRun run;
  run.run([&writes](Show& show) { palette_ramp(show, 10, 30, 20, writes); });
  EXPECT_EQ(run.trace.lines, (std::vector<std::string>{
                                 "1 dac 9 10 50 0",
                                 "1 dac 4 60 10 50",
                                 "2 dac 9 30 30 0",
                                 "2 dac 4 60 30 30",
                             }));
}

TEST(PaletteRamp, NeverPollsTheKeyboard) {
  ShowRun run({}, 0, {0, 4});
  run.show.settings.text_step = 5;
  const auto status = run.run([](Show& show) { ramp_up(show, entry_1_grey); });
  EXPECT_FALSE(status.has_value());
  EXPECT_TRUE(of_kind(trace_events(run.trace.lines), "poll").empty());
  EXPECT_FALSE(run.machine.keyboard().empty());
}

}  // namespace
}  // namespace sundotte
