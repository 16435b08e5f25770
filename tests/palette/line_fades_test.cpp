#include "palette/line_fades.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/show_run.hpp"
#include "support/trace_events.hpp"

namespace sundotte {
namespace {

using test::of_kind;
using test::ShowRun;
using test::trace_events;
using test::TraceEvent;

using FadeRoutine = void (*)(Show&);

struct FadeCase {
  const char* name;
  FadeRoutine fade;
  // The written colour at level v, phase one then phase two, as "R G B".
  std::string (*rise)(int v);
  std::string (*whiten)(int v);
};

std::string rgb(int r, int g, int b) {
  return std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
}

const FadeCase green{"green", fade_in_green, [](int v) { return rgb(0, v, 0); },
                     [](int v) { return rgb(v, 60, v); }};
const FadeCase red{"red", fade_in_red, [](int v) { return rgb(v, 0, 0); },
                   [](int v) { return rgb(60, v, v); }};

// A show in the graphics mode, where the wipe can draw, with an empty trace.
void enter_graphics(ShowRun& run) {
  run.machine.set_pages(0, 0);
  run.trace.lines.clear();
}

class LineFade : public ::testing::TestWithParam<FadeCase> {};

TEST_P(LineFade, WritesThenWaitsThenPollsAndDimsInPhaseTwo) {
  const FadeCase& fade = GetParam();
  ShowRun run;
  run.show.settings.text_step = 5;
  run.show.line_attr = 3;
  run.show.prev_attr = 2;
  run.show.dim_prev = 1;
  run.run(fade.fade);

  std::vector<std::string> expected;
  for (int k = 0; k <= 12; ++k) {
    expected.push_back(std::to_string(k) + " dac 3 " + fade.rise(5 * k));
  }
  for (int k = 0; k <= 12; ++k) {
    const int v = 5 * k;
    const std::string tick = std::to_string(13 + k);
    expected.push_back(tick + " dac 3 " + fade.whiten(v));
    expected.push_back(tick + " poll -");
    expected.push_back(tick + " dac 2 " + rgb(60 - v, 60 - v, 60 - v));
  }
  EXPECT_EQ(run.trace.lines, expected);
  EXPECT_EQ(run.elapsed(), 26u);
}

TEST_P(LineFade, LastsTwoPhasesOfSixtyOverStepPlusOneTicks) {
  const FadeCase& fade = GetParam();
  for (const auto& [step, ticks] : {std::pair{1, 122u}, {2, 62u}, {3, 42u}, {4, 32u}, {5, 26u}}) {
    ShowRun run;
    run.show.settings.text_step = static_cast<i16>(step);
    run.show.line_attr = 4;
    run.show.prev_attr = 3;
    run.show.dim_prev = 2;
    run.run(fade.fade);
    EXPECT_EQ(run.elapsed(), ticks) << "step " << step;
    const auto writes = of_kind(trace_events(run.trace.lines), "dac");
    ASSERT_GE(writes.size(), 2u);
    // Phase two ends with the line white and the line before it black.
    EXPECT_EQ(writes[writes.size() - 2].args, "4 60 60 60") << "step " << step;
    EXPECT_EQ(writes.back().args, "3 0 0 0") << "step " << step;
    // Phase one ends at full green or red.
    EXPECT_EQ(writes[60 / step].args, "4 " + fade.rise(60)) << "step " << step;
  }
}

TEST_P(LineFade, WithoutDimmingNeverWritesTheLineBefore) {
  const FadeCase& fade = GetParam();
  for (const i16 dim_prev : {i16{0}, i16{-1}}) {
    ShowRun run;
    run.show.settings.text_step = 2;
    run.show.line_attr = 5;
    run.show.prev_attr = 4;
    run.show.dim_prev = dim_prev;
    run.run(fade.fade);
    for (const TraceEvent& write : of_kind(trace_events(run.trace.lines), "dac")) {
      EXPECT_EQ(write.args.substr(0, 2), "5 ") << "dim_prev " << dim_prev;
    }
  }
}

TEST_P(LineFade, KeyInPhaseOneEndsTheShowAtTheFirstStepOfPhaseTwo) {
  const FadeCase& fade = GetParam();
  ShowRun run({}, 0, {3});
  enter_graphics(run);
  run.show.settings.text_step = 5;
  run.show.line_attr = 1;
  const auto status = run.run(fade.fade);

  ASSERT_EQ(status, 0);
  const auto events = trace_events(run.trace.lines);
  const auto polls = of_kind(events, "poll");
  ASSERT_EQ(polls.size(), 1u);
  EXPECT_EQ(polls[0], (TraceEvent{13, "poll", "32"}));
  const auto writes = of_kind(events, "dac");
  EXPECT_EQ(writes.back(), (TraceEvent{13, "dac", "1 " + fade.whiten(0)}));
  EXPECT_EQ(run.elapsed(), 23u);  // the wipe's ten ticks
}

INSTANTIATE_TEST_SUITE_P(Colours, LineFade, ::testing::Values(green, red),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sundotte
