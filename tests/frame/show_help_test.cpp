/*
 * Runs the whole show with a help option and compares what it prints, line by line with text and
 * colour, against the expected help. It also checks that nothing else happens: one trace line and
 * no time passed.
 */
#include "frame/show_help.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/show.hpp"
#include "support/help_text.hpp"
#include "support/show_run.hpp"

namespace sundotte {
namespace {

using test::help_lines;
using test::ShowRun;

void expect_help(const std::string& tail) {
  ShowRun run(tail);
  EXPECT_EQ(run.run(run_show), 0) << tail;
  // The loop below indexes both lists by k, so a differing length has to stop the test here.
  ASSERT_EQ(run.watch.printed.size(), help_lines.size()) << tail;
  for (std::size_t k = 0; k < help_lines.size(); ++k) {
    EXPECT_EQ(run.watch.printed[k].text, help_lines[k].text) << "line " << k + 2;
    EXPECT_EQ(run.watch.printed[k].attribute, help_lines[k].attribute) << "line " << k + 2;
    EXPECT_TRUE(run.watch.printed[k].line_break) << "line " << k + 2;
  }
  // Nothing fades, nothing waits: the help is all the show does.
  EXPECT_EQ(run.trace.lines, std::vector<std::string>{"0 help"}) << tail;
  EXPECT_EQ(run.elapsed(), 0u);
}

TEST(ShowHelp, PrintsTheFifteenLinesAndEndsWithStatusZero) {
  expect_help("/?");
}

TEST(ShowHelp, EarlierOptionsMakeNoDifference) {
  expect_help("/X/T3/?");
}

TEST(ShowHelp, TheExampleLineFillsOneRowOfTheTextScreen) {
  // Eighty characters fill a text row exactly; one more would wrap and upset the layout.
  EXPECT_EQ(help_lines[13].text.size(), 80u);
}

TEST(ShowHelp, HelpAfterTheEleventhSlashIsNotShown) {
  ShowRun run("/a/b/c/d/e/f/g/h/i/j/?");
  run.run(run_show, 3);
  EXPECT_TRUE(run.watch.printed.empty());
  ASSERT_FALSE(run.trace.lines.empty());
  // The first traced event is a palette change at tick 1, so the show has started its fade instead
  // of the help.
  EXPECT_EQ(run.trace.lines.front(), "1 dac 1 40 40 40");
}

}  // namespace
}  // namespace sundotte
