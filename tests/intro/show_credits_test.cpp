#include "intro/show_credits.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/show.hpp"
#include "support/screen_text.hpp"
#include "support/show_run.hpp"
#include "support/trace_events.hpp"

namespace sundotte {
namespace {

using test::of_kind;
using test::read_cell;
using test::read_text;
using test::set_up_after_opening;
using test::ShowRun;
using test::trace_events;
using test::TraceEvent;

TEST(ShowCredits, PrintsTheThreeTextsAtTheirCells) {
  ShowRun run;
  set_up_after_opening(run, 5);
  run.run(show_credits);
  const Page& page = run.machine.display().pages[0];
  EXPECT_EQ(read_text(page, 5, 5, 14), "Programm\x82 par:");
  EXPECT_EQ(read_cell(page, 5, 5).attribute, 1);
  EXPECT_EQ(read_text(page, 10, 10, 14), "Atelier Brumal");
  EXPECT_EQ(read_cell(page, 10, 10).attribute, 2);
  EXPECT_EQ(read_text(page, 24, 32, 7), "Juin 95");
  EXPECT_EQ(read_cell(page, 24, 32).attribute, 3);
  EXPECT_EQ(read_text(page, 5, 1, 4), "    ");
  EXPECT_EQ(read_text(page, 5, 19, 22), std::string(22, ' '));
}

TEST(ShowCredits, RampsPausesAndTheSinglePollInOrder) {
  ShowRun run;
  set_up_after_opening(run, 2);
  run.run(show_credits);
  const auto events = trace_events(run.trace.lines);

  // The trace in outline: every event that is not a DAC write, and the first and last
  // write of each run of ramps between them.
  std::vector<std::string> outline;
  std::string first_write;
  std::string last_write;
  for (std::size_t k = 0; k < events.size(); ++k) {
    const TraceEvent& event = events[k];
    if (event.kind != "dac") {
      outline.push_back(event.kind + " " + event.args);
      continue;
    }
    if (k == 0 || events[k - 1].kind != "dac") outline.push_back("from " + event.args);
    if (k + 1 == events.size() || events[k + 1].kind != "dac")
      outline.push_back("to " + event.args);
  }
  EXPECT_EQ(outline, (std::vector<std::string>{
                         "from 1 0 0 0", "to 1 60 60 60",  // the credit line rises
                         "poll -", "pause 2",
                         "from 2 0 0 0",  // the author rises, then the date
                         "to 2 60 0 0",   // and the author ends red
                         "pause 2", "from 2 60 0 0", "to 3 0 0 0",  // both fade out
                     }));
  // Four ramps of 31 ticks and two pauses of 36: about 10.8 seconds.
  EXPECT_EQ(run.elapsed(), 4u * 31u + 2u * 36u);
}

TEST(ShowCredits, TheMiddleRampsTurnTheAuthorRedAsTheDateRises) {
  ShowRun run;
  set_up_after_opening(run, 5);
  run.run(show_credits);
  const auto writes = of_kind(trace_events(run.trace.lines), "dac");
  ASSERT_EQ(writes.size(), 13u + 3u * 26u);
  // One step of each ramp at level 20, with its writes in order.
  EXPECT_EQ(writes[4].args, "1 20 20 20");
  EXPECT_EQ(writes[13 + 2 * 4].args, "2 20 20 20");
  EXPECT_EQ(writes[13 + 2 * 4 + 1].args, "1 40 40 40");
  EXPECT_EQ(writes[39 + 2 * 4].args, "3 20 20 20");
  EXPECT_EQ(writes[39 + 2 * 4 + 1].args, "2 60 40 40");
  EXPECT_EQ(writes[65 + 2 * 8].args, "2 20 0 0");
  EXPECT_EQ(writes[65 + 2 * 8 + 1].args, "3 20 20 20");
}

TEST(ShowCredits, EveryStepEndsWithTheThreeEntriesBlack) {
  for (i16 step = 1; step <= 5; ++step) {
    ShowRun run;
    set_up_after_opening(run, step);
    run.run(show_credits);
    for (int entry = 0; entry <= 7; ++entry) {
      EXPECT_EQ(run.machine.display().dac[entry], (Rgb{0, 0, 0}))
          << "step " << step << " entry " << entry;
    }
    EXPECT_EQ(run.elapsed(), 4u * (60u / step + 1u) + 72u) << "step " << step;
  }
}

TEST(ShowCredits, KeyDuringTheFirstRampEndsTheShowOnceTheCreditLineIsWhite) {
  ShowRun run({}, 0, {0, 10});
  set_up_after_opening(run, 2);
  ASSERT_EQ(run.run(show_credits), 0);
  const auto events = trace_events(run.trace.lines);
  EXPECT_EQ(of_kind(events, "poll"), (std::vector<TraceEvent>{{31, "poll", "32"}}));
  EXPECT_EQ(of_kind(events, "dac").back(), (TraceEvent{31, "dac", "1 60 60 60"}));
  EXPECT_TRUE(of_kind(events, "pause").empty());
  EXPECT_EQ(run.elapsed(), 41u);  // and the wipe
}

TEST(ShowCredits, KeyDuringAPauseShortensItAndEndsTheShowInTheStorysFirstLineFade) {
  // The whole show, default options. Start fade 41 ticks, black entries, credit line 31
  // ticks: the first pause starts at tick 72; the key comes five ticks into it.
  ShowRun run({}, 0, {77});
  ASSERT_EQ(run.run(run_show), 0);
  const auto events = trace_events(run.trace.lines);

  const auto pauses = of_kind(events, "pause");
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_EQ(pauses[0], (TraceEvent{72, "pause", "2"}));
  // The author's ramp starts the tick after the key instead of 36 ticks later.
  const auto writes = of_kind(events, "dac");
  const auto author = std::find_if(writes.begin(), writes.end(), [](const TraceEvent& e) {
    return e.tick > 72 && e.args == "2 0 0 0";
  });
  ASSERT_NE(author, writes.end());
  EXPECT_EQ(author->tick, 78u);

  // The credits end at tick 206; the story's first line rises in green to tick 237,
  // where the first step of the second phase finds the key.
  const auto polls = of_kind(events, "poll");
  ASSERT_EQ(polls.size(), 2u);
  EXPECT_EQ(polls[0].args, "-");
  EXPECT_EQ(polls[1], (TraceEvent{237, "poll", "32"}));
  EXPECT_EQ(writes.back(), (TraceEvent{237, "dac", "1 0 60 0"}));
  EXPECT_EQ(run.elapsed(), 247u);
}

TEST(ShowCredits, WithoutTheStoryAKeyDuringAPauseIsSeenAfterTheFirstGrassRow) {
  // At step 5 the credit line is white at tick 54, where the first pause begins.
  ShowRun run("/X", 0, {60});
  ASSERT_EQ(run.run(run_show), 0);
  const auto events = trace_events(run.trace.lines);
  const auto polls = of_kind(events, "poll");
  ASSERT_EQ(polls.size(), 2u);
  EXPECT_EQ(polls[0], (TraceEvent{54, "poll", "-"}));
  EXPECT_EQ(polls[1].args, "32");
  // The credits run to their end and the scene's title stands its three seconds first.
  const auto pauses = of_kind(events, "pause");
  ASSERT_EQ(pauses.size(), 3u);
  EXPECT_EQ(pauses[2].args, "3");
  EXPECT_EQ(polls[1].tick, pauses[2].tick + 55);
}

}  // namespace
}  // namespace sundotte
