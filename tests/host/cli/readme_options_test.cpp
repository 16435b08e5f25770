// The README's table of host options says what the code's table says, in its order.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/cli/host_option_table.hpp"

namespace sundotte {
namespace {

struct Row {
  std::string option;
  std::string meaning;
  friend bool operator==(const Row&, const Row&) = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << row.option << " | " << row.meaning;
}

// The rows "| `--option` | meaning |" of the README.
std::vector<Row> readme_rows() {
  std::ifstream in(std::string(SUNDOTTE_SOURCE_DIR) + "/README.md");
  EXPECT_TRUE(in) << "README.md not found";
  std::vector<Row> rows;
  const std::string start = "| `--";
  const std::string middle = "` | ";
  const std::string end = " |";
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(start)) continue;
    std::size_t split = line.find(middle);
    EXPECT_NE(split, std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(end)) << line;
    if (split == std::string::npos || !line.ends_with(end)) continue;
    std::size_t meaning = split + middle.size();
    rows.push_back(
        {line.substr(3, split - 3), line.substr(meaning, line.size() - end.size() - meaning)});
  }
  return rows;
}

TEST(ReadmeOptions, TheReadmeTableIsTheCodeTable) {
  std::vector<Row> code;
  for (const HostOptionEntry& entry : host_option_table()) {
    code.push_back({option_usage(entry), std::string(entry.help)});
  }
  EXPECT_EQ(readme_rows(), code);
}

}  // namespace
}  // namespace sundotte
