#include "intro/tale_in_english.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/show.hpp"
#include "support/show_run.hpp"

namespace sundotte {
namespace {

using test::ShowRun;

// The whole show as its host hears of its texts: each printed text, and "" where the
// shown page is cleared, from the credits to the scene.
std::vector<std::string> shown_texts(const std::string& tail) {
  ShowRun run(tail);
  run.run(run_show);
  std::vector<std::string> texts;
  for (const auto& [tick, text] : run.watch.shown_texts) {
    // The clearing of every page as the graphics mode begins, before any text, is no news.
    if (!text.empty() || (!texts.empty() && !texts.back().empty())) texts.push_back(text);
  }
  return texts;
}

TEST(TaleInEnglish, TheShowPrintsEveryTextOfTheTableInItsOrderAndNoOther) {
  std::vector<std::string> printed;
  for (const std::string& text : shown_texts("/T5/D1")) {
    if (!text.empty()) printed.push_back(text);
  }
  std::vector<std::string> table;
  for (const TaleLine& line : tale_in_english()) {
    table.emplace_back(line.french);
    EXPECT_EQ(english_of(line.french), line.english);
  }
  EXPECT_EQ(printed, table);
  EXPECT_EQ(english_of("LE RETOUR"), std::nullopt);
}

TEST(TaleInEnglish, EachPageOfTextIsClearedBeforeTheNextIsPrinted) {
  // The credits, the tale's four pages: each page's texts, then the clearing.
  const std::vector<std::size_t> page_sizes{3, 7, 6, 2, 1};
  const std::vector<std::string> texts = shown_texts("/T5/D1");
  std::size_t at = 0;
  for (const std::size_t size : page_sizes) {
    for (std::size_t k = 0; k < size; ++k) {
      ASSERT_LT(at, texts.size());
      EXPECT_FALSE(texts[at++].empty()) << "text " << at;
    }
    ASSERT_LT(at, texts.size());
    EXPECT_EQ(texts[at++], "") << "after text " << at - 1;
  }
  EXPECT_EQ(at, texts.size()) << "no text in the scene";
  // With /X only the credits are printed.
  EXPECT_EQ(shown_texts("/X/D1").size(), 4U);
}

}  // namespace
}  // namespace sundotte
