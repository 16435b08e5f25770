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

// The C1 controls (U+009B is read as CSI by some terminals) and whatever is not UTF-8
// are shown in hex, byte by byte; every other code point stays, up to U+10FFFF.
TEST(Printable, C1ControlsAndBytesThatAreNotUtf8InHex) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const std::array<Case, 10> cases{{
      {"\xC2\x9B"
       "31m",
       "\\xC2\\x9B31m"},
      {"\xC2\x80\xC2\x9F\xC2\xA0", "\\xC2\\x80\\xC2\\x9F\xC2\xA0"},      // U+00A0 is past them
      {"\xC4\x9B", "\xC4\x9B"},                                          // U+011B
      {"\xE2\x82\xAC\xF0\x9F\x8C\xBB", "\xE2\x82\xAC\xF0\x9F\x8C\xBB"},  // U+20AC, U+1F33B
      {"\xFF\xFE", "\\xFF\\xFE"},
      {"a\x9B", "a\\x9B"},                                    // a continuation byte alone
      {"\xC3", "\\xC3"},                                      // cut short at the end
      {"\xC3(", "\\xC3("},                                    // cut short by a plain byte
      {"\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},  // overlong forms of '/'
      {"\xED\xA0\x80\xF4\x90\x80\x80",
       "\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80"},  // a surrogate, past U+10FFFF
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
