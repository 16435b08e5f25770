#include "host/cli/printable.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace sundotte {
namespace {

TEST(Printable, ControlBytesInHexEverythingElseAsItIs) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const std::array<Case, 4> cases{{
      {"t.txt", "t.txt"},
      {"a\nb", "a\\x0Ab"},
      {"\x1B[31m\r\x7F", "\\x1B[31m\\x0D\\x7F"},
      {"pr\xC3\xA9"
       "face \\",
       "pr\xC3\xA9"
       "face \\"},  // UTF-8 and backslashes stay
  }};
  for (const Case& c : cases) EXPECT_EQ(printable(c.text), c.shown);
}

// An output path with a line feed and an escape in it: the error is still one line.
TEST(Printable, AnOutputPathsMessageStaysOneLine) {
  const std::string command =
      std::string(SUNDOTTE_BINARY) + " --headless '--trace=/nonexistent/a\nb\x1B[31m' /X/D1 2>&1";
  std::FILE* out = ::popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  const int status = ::pclose(out);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(text,
            "sundotte: cannot create /nonexistent/a\\x0Ab\\x1B[31m: No such file or directory\n");
}

}  // namespace
}  // namespace sundotte
