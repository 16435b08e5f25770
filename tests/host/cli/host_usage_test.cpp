// --help as the table's own printer lays it out: every line within a terminal of 80
// columns, each option's help whole and wrapped only at blanks, the options under their
// groups' headings in the table's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/cli/host_option_table.hpp"

namespace sundotte {
namespace {

// Splits at line feeds and drops them; a blank line comes back as an empty string, so "a\n\nb\n"
// gives "a", "" and "b". The text must end with a line feed, because each step resumes one past
// the feed it found.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

const std::vector<HostParts> every_build{{.window = true, .recording = true},
                                         {.window = true, .recording = false},
                                         {.window = false, .recording = true},
                                         {}};

// The first two cases stand on either side of the limit: "one two three" is 13 characters, so it
// fits 13 columns and breaks at 12. Runs of blanks shrink to one, a word longer than the line gets
// a line of its own uncut, and empty words leave the first part as it is, blanks included.
TEST(Wrapped, BreaksAtBlanksWithinTheColumns) {
  const struct {
    std::string_view first;
    std::string_view words;
    std::size_t indent;
    std::size_t columns;
    std::string text;
  } cases[] = {
      {"", "one two three", 0, 13, "one two three\n"},
      {"", "one two three", 0, 12, "one two\nthree\n"},
      {"-x ", "one two three", 3, 9, "-x one\n   two\n   three\n"},
      {"", "a  b   c", 0, 80, "a b c\n"},
      {"", "short unbreakablewordlongerthanaline end", 2, 10,
       "short\n  unbreakablewordlongerthanaline\n  end\n"},
      {"  --x  ", "", 7, 10, "  --x  \n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wrapped(c.first, c.words, c.indent, c.columns), c.text) << c.words;
  }
}

TEST(HostUsage, EveryLineFitsAndEachHelpIsWholeBesideItsOption) {
  for (const HostParts& parts : every_build) {
    const std::vector<std::string> lines = lines_of(host_usage(parts));
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), terminal_columns) << line;
      EXPECT_FALSE(line.ends_with(' ')) << line;
    }
    for (const HostOptionEntry& entry : host_option_table()) {
      if (!parts.has(entry.needs)) continue;
      // The closing blank keeps an option from matching a longer one that begins with the same
      // text.
      const std::string start = "  " + option_usage(entry) + " ";
      auto line = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.starts_with(start); });
      // Stops the test here, since the line found is read next.
      ASSERT_NE(line, lines.end()) << entry.name;
      // The help's column is where its first word begins; its later lines begin there too.
      const std::size_t column = line->find_first_not_of(' ', start.size());
      std::string help = line->substr(column);
      // Another option's line starts at column 2 and a heading at column 0, so either one ends the
      // help.
      for (++line;
           line != lines.end() && line->size() > column && line->find_first_not_of(' ') == column;
           ++line) {
        // A break takes the place of one blank, so joining with one blank gives the table's text
        // back.
        help += ' ';
        help += line->substr(column);
      }
      EXPECT_EQ(help, entry.help) << entry.name;
    }
  }
}

TEST(HostUsage, ListsTheOptionsUnderTheirGroupsInTheTablesOrder) {
  for (const HostParts& parts : every_build) {
    const std::string usage = host_usage(parts);
    // Kept across the groups, so the order is checked through the whole table and not just within
    // one group.
    std::size_t previous = 0;
    for (const HostGroupEntry& group : host_option_groups()) {
      // This is npos when the build has no such heading, which must be ruled out before positions
      // are compared with it.
      const std::size_t heading = usage.find("\n\n" + std::string(group.title) + ":\n");
      bool shown = false;
      for (const HostOptionEntry& entry : host_option_table()) {
        if (entry.group != group.group || !parts.has(entry.needs)) continue;
        shown = true;
        const std::size_t at = usage.find("\n  " + option_usage(entry) + " ");
        ASSERT_NE(heading, std::string::npos) << group.title;
        EXPECT_GT(at, heading) << entry.name;
        EXPECT_GT(at, previous) << entry.name << " comes before an option listed above it";
        previous = at;
      }
      // A heading is printed exactly when the build has at least one option of its group.
      EXPECT_EQ(heading != std::string::npos, shown) << group.title;
    }
  }
}

}  // namespace
}  // namespace sundotte
