#include "frame/show_help.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/show.hpp"
#include "support/show_run.hpp"

namespace sundotte {
namespace {

using testing::ShowRun;
using testing::TestPort;

// The help as printed on the text screen: attribute and code page 437 bytes.
const std::vector<TestPort::Printed> help_lines{
    {"", 2, true},
    {"Carte compatible VGA requise.", 7, true},
    {"/?   --->Info sur Sundotte.EXE", 7, true},
    {"/X   --->Pas d'introduction (l'histoire)", 7, true},
    {"/S#  --->Type d'animation (jour, nuit, aube)...(#=1,2 ou 3)", 7, true},
    {"/T#  --->Vitesse du texte #=1 (lent) - 5 (vite), d\x82"
     "faut=2",
     7, true},
    {"/D#  --->Dur\x82"
     "e de la partie 'animation' en secondes",
     7, true},
    {"", 7, true},
    {"Couleurs personnalis\x82"
     "es du gazon!",
     5, true},
    {"/R#  --->Ton de rouge (0-8)", 4, true},
    {"/V#  ---> '  '  vert  (0-8)", 2, true},
    {"/B#  ---> '  '  bleu  (0-8)", 3, true},
    {"", 7, true},
    {"Ex: sundotte /s2/t1/d60      ---> La nuit, texte lent et l'animation dure 1 min.", 7, true},
    {"Ex: sundotte /r8/v2/b5       ---> Pour une pelouse mauve!", 7, true},
};

void expect_help(const std::string& tail) {
  ShowRun run(tail);
  EXPECT_EQ(run.run(run_show), 0) << tail;
  ASSERT_EQ(run.port.printed.size(), help_lines.size()) << tail;
  for (std::size_t k = 0; k < help_lines.size(); ++k) {
    EXPECT_EQ(run.port.printed[k].text, help_lines[k].text) << "line " << k + 2;
    EXPECT_EQ(run.port.printed[k].attribute, help_lines[k].attribute) << "line " << k + 2;
    EXPECT_TRUE(run.port.printed[k].line_break) << "line " << k + 2;
  }
  // Nothing fades, nothing waits: the help is all the show does.
  EXPECT_EQ(run.port.trace, std::vector<std::string>{"0 help"}) << tail;
  EXPECT_EQ(run.port.elapsed(), 0u);
}

TEST(ShowHelp, PrintsTheFifteenLinesAndEndsWithStatusZero) {
  expect_help("/?");
}

TEST(ShowHelp, EarlierOptionsMakeNoDifference) {
  expect_help("/X/T3/?");
}

TEST(ShowHelp, TheExampleLineFillsOneRowOfTheTextScreen) {
  EXPECT_EQ(help_lines[13].text.size(), 80u);
}

TEST(ShowHelp, HelpAfterTheEleventhSlashIsNotShown) {
  ShowRun run("/a/b/c/d/e/f/g/h/i/j/?");
  run.run(run_show, 3);
  EXPECT_TRUE(run.port.printed.empty());
  ASSERT_FALSE(run.port.trace.empty());
  EXPECT_EQ(run.port.trace.front(), "1 dac 1 40 40 40");
}

}  // namespace
}  // namespace sundotte
