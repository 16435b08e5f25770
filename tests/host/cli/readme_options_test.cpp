// The README's tables of host options say what the code's table says, in its order, each
// under its group's heading.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "host/cli/host_option_table.hpp"

namespace sundotte {
namespace {

struct Row {
  std::string group;
  std::string option;
  std::string meaning;
  friend bool operator==(const Row&, const Row&) = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << row.group << ": " << row.option << " | " << row.meaning;
}

// The rows "| `--option` | meaning |" of the README, each with the heading line "Group:"
// last seen above it.
std::vector<Row> readme_rows() {
  std::ifstream in(std::string(SUNDOTTE_SOURCE_DIR) + "/README.md");
  EXPECT_TRUE(in) << "README.md not found";
  std::vector<Row> rows;
  std::string group;
  const std::string start = "| `--";
  const std::string middle = "` | ";
  const std::string end = " |";
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with(":") && line.find(' ') == line.rfind(' ') && !line.starts_with("#")) {
      group = line.substr(0, line.size() - 1);
    }
    if (!line.starts_with(start)) continue;
    std::size_t split = line.find(middle);
    EXPECT_NE(split, std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(end)) << line;
    if (split == std::string::npos || !line.ends_with(end)) continue;
    std::size_t meaning = split + middle.size();
    rows.push_back({group, line.substr(3, split - 3),
                    line.substr(meaning, line.size() - end.size() - meaning)});
  }
  return rows;
}

TEST(ReadmeOptions, TheReadmeTableIsTheCodeTable) {
  std::vector<Row> code;
  for (const HostOptionEntry& entry : host_option_table()) {
    const auto group =
        std::find_if(host_option_groups().begin(), host_option_groups().end(),
                     [&](const HostGroupEntry& g) { return g.group == entry.group; });
    code.push_back({std::string(group->title), option_usage(entry), std::string(entry.help)});
  }
  EXPECT_EQ(readme_rows(), code);
}

}  // namespace
}  // namespace sundotte
