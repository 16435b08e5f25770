// The README's table of the show's options, its examples and its table of the tale in
// English say what the code's tables say, in their order, as the manual page does.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frame/show_options.hpp"
#include "host/terminal/cp437_to_utf8.hpp"
#include "intro/tale_in_english.hpp"

namespace sundotte {
namespace {

using Row = std::vector<std::string>;

std::vector<std::string> readme_lines() {
  std::ifstream in(std::string(SUNDOTTE_SOURCE_DIR) + "/README.md");
  EXPECT_TRUE(in) << "README.md not found";
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The cells of the rows "| `START... | ... |" of the README, the backticks left out.
std::vector<Row> readme_rows(const std::string& start) {
  std::vector<Row> rows;
  for (const std::string& line : readme_lines()) {
    if (!line.starts_with("| `" + start)) continue;
    EXPECT_TRUE(line.ends_with(" |")) << line;
    Row cells;
    const std::string inner = line.substr(2, line.size() - 4);
    for (std::size_t from = 0;;) {
      const std::size_t split = inner.find(" | ", from);
      cells.push_back(inner.substr(from, split - from));
      if (split == std::string::npos) break;
      from = split + 3;
    }
    cells.front() = cells.front().substr(1, cells.front().size() - 2);
    rows.push_back(cells);
  }
  return rows;
}

// The help screen's text as the README shows it: UTF-8, its runs of blanks one blank.
std::string as_in_readme(std::string_view cp437) {
  std::string text;
  for (char c : cp437_to_utf8(cp437)) {
    if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
    text += c;
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(ReadmeShowOptions, TheShowOptionTableIsTheCodeTable) {
  std::vector<Row> code;
  for (const ShowOption& option : show_option_table()) {
    code.push_back(
        {std::string(option.name), as_in_readme(option.french), std::string(option.english)});
  }
  EXPECT_EQ(readme_rows("/"), code);
}

TEST(ReadmeShowOptions, TheExamplesAreTheHelpScreens) {
  std::vector<std::string> readme;
  for (const std::string& line : readme_lines()) {
    if (line.starts_with("Ex: ")) readme.push_back(line);
  }
  std::vector<std::string> code;
  for (const ShowExample& example : show_example_table()) {
    code.push_back("Ex: `" + std::string(example.command) + "` ---> " +
                   as_in_readme(example.french) + " (" + std::string(example.english) + ")");
  }
  EXPECT_EQ(readme, code);
}

// The rows of the README's table "| French | English |", without their bars.
TEST(ReadmeShowOptions, TheTaleInEnglishIsTheCodeTable) {
  std::vector<std::string> readme;
  bool in_table = false;
  for (const std::string& line : readme_lines()) {
    if (line == "| French | English |") {
      in_table = true;
    } else if (in_table && line.empty()) {
      break;
    } else if (in_table && line != "|---|---|") {
      readme.push_back(line);
    }
  }
  std::vector<std::string> code;
  for (const TaleLine& line : tale_in_english()) {
    code.push_back("| " + as_in_readme(line.french) + " | " + std::string(line.english) + " |");
  }
  EXPECT_EQ(readme, code);
}

}  // namespace
}  // namespace sundotte
