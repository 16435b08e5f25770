#include "host/terminal/terminal_output.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/capture/captures.hpp"
#include "host/terminal/cp437_to_utf8.hpp"

namespace sundotte {
namespace {

TEST(Cp437ToUtf8, TheShowsLettersAndTheGlyphsOfControlCodes) {
  struct Case {
    std::string cp437;
    std::string utf8;
  };
  const std::vector<Case> cases = {
      {"Dur\x82"
       "e",
       "Dur\u00e9e"},
      {"\x88\x8a\x85", "\u00ea\u00e8\u00e0"},
      {"\xc9\xcd\xbb", "\u2554\u2550\u2557"},
      {"\xe1\xfe\xff", "\u00df\u25a0\u00a0"},
      {std::string("\x01\x07\x0a\x1b", 4), "\u263a\u2022\u25d9\u2190"},
      {std::string("a\0b", 3), "a b"},
      {"\x7f", "\u2302"},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437_to_utf8(c.cp437), c.utf8) << c.utf8;
}

TEST(TerminalOutput, EachLineInItsAttributesColourOnlyOnATerminal) {
  struct Case {
    std::string_view text;
    std::uint8_t attribute;
    bool colour;
    std::string printed;
  };
  const std::vector<Case> cases = {
      {"/V#", 2, true, "\x1b[32m/V#\x1b[0m\n"},
      {"/B#", 3, true, "\x1b[36m/B#\x1b[0m\n"},
      {"/R#", 4, true, "\x1b[31m/R#\x1b[0m\n"},
      {"Couleurs", 5, true, "\x1b[35mCouleurs\x1b[0m\n"},
      {"Carte", 7, true, "Carte\n"},  // the terminal's normal colour
      {"", 2, true, "\n"},            // an empty line has nothing to colour
      {"/V#", 2, false, "/V#\n"},
      {"d\x82"
       "faut",
       5, false, "d\u00e9faut\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(terminal_text(c.text, c.attribute, true, c.colour), c.printed) << c.printed;
  }
  EXPECT_EQ(terminal_text("C:\\>", 7, false, true), "C:\\>");
}

TEST(TerminalOutput, PrintsTheHelpTheCaptureSideIsTold) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  Captures captures;
  captures.add(std::make_unique<TerminalOutput>(out, false));
  captures.terminal_print(
      "Dur\x82"
      "e",
      7, true);
  captures.terminal_print("", 2, true);
  std::rewind(out);
  char buffer[64] = {};
  std::size_t size = std::fread(buffer, 1, sizeof buffer, out);
  std::fclose(out);
  EXPECT_EQ(std::string(buffer, size), "Dur\u00e9e\n\n");
}

}  // namespace
}  // namespace sundotte
