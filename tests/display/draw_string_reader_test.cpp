#include "display/draw_string_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "display/program_exit.hpp"

namespace sundotte {
namespace {

struct NumberCase {
  std::string_view text;
  int value;
  bool written_with_sign;
  std::string_view rest;  // what the reader finds next: a command letter, "," or "" for the end
};

class NumberReading : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberReading, ValueSignAndWhereItStops) {
  const NumberCase& c = GetParam();
  DrawStringReader reader(c.text);
  const DrawNumber n = reader.number();
  EXPECT_EQ(n.value, c.value);
  EXPECT_EQ(n.written_with_sign, c.written_with_sign);
  if (c.rest.empty()) {
    EXPECT_TRUE(reader.at_end());
  } else if (c.rest == ",") {
    reader.comma("comma expected");  // the comma was left for the command
    EXPECT_TRUE(reader.at_end());
  } else {
    EXPECT_EQ(reader.command().letter, c.rest[0]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    DrawString, NumberReading,
    ::testing::Values(NumberCase{"30d", 30, false, "D"},          // ends at the next letter
                      NumberCase{"1 0", 10, false, ""},           // blanks inside the digits
                      NumberCase{"1\t0", 10, false, ""},          // and tabs
                      NumberCase{" 6u", 6, false, "U"},           // a number text: blank, digits
                      NumberCase{"110 ;c", 110, false, "C"},      // blank and ";" go with it
                      NumberCase{";r", 0, false, "R"},            // no digits: 0, the ";" taken
                      NumberCase{"", 0, false, ""},               // nothing at all: 0
                      NumberCase{"+5,", 5, true, ","},            // "+" skipped but marks a sign
                      NumberCase{"-8;", -8, true, ""},            //
                      NumberCase{"- 8", -8, true, ""},            // blanks after the sign
                      NumberCase{"--8", 8, true, ""},             // each "-" negates
                      NumberCase{"+-+8", -8, true, ""},           //
                      NumberCase{"-,", 0, true, ","},             // a sign and no digits
                      NumberCase{"1234u", 1234, false, "U"},      // four digits and more text
                      NumberCase{"12345", 12345, false, ""},      // a fifth as the last character
                      NumberCase{"1234 5 ", 12345, false, ""}));  // only blanks after it

TEST(DrawStringReader, FifthDigitBeforeMoreTextIsFatal) {
  for (const std::string_view text : {"12345u", "123456", "12345;"}) {
    DrawStringReader reader(text);
    try {
      reader.number();
      ADD_FAILURE() << "no error for " << text;
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.status, exit_fatal);
      EXPECT_NE(e.message.find("'5' at position 5"), std::string::npos) << e.message;
    }
  }
}

TEST(DrawStringReader, CommandsAreCaseBlindAndKnowTheirPlace) {
  DrawStringReader reader("  bM\tu");
  const DrawCommand b = reader.command();
  const DrawCommand m = reader.command();
  const DrawCommand u = reader.command();
  EXPECT_EQ(b.letter, 'B');
  EXPECT_EQ(b.index, 2u);
  EXPECT_EQ(m.letter, 'M');
  EXPECT_EQ(u.letter, 'U');
  EXPECT_EQ(u.index, 5u);
  EXPECT_TRUE(reader.at_end());
}

TEST(DrawStringReader, ANumberFollowsUnlessALetterOrTheEndComes) {
  EXPECT_FALSE(DrawStringReader("").number_follows());
  EXPECT_FALSE(DrawStringReader("   ").number_follows());
  EXPECT_FALSE(DrawStringReader(" d").number_follows());
  EXPECT_TRUE(DrawStringReader(" 6").number_follows());
  EXPECT_TRUE(DrawStringReader(";").number_follows());
  EXPECT_TRUE(DrawStringReader("-").number_follows());
}

TEST(DrawStringReader, MessagesShowOddBytesInHex) {
  DrawStringReader reader("u\x82\"");
  reader.command();
  try {
    reader.command();
    ADD_FAILURE() << "no error";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.message, "draw string: not a command: '\\x82' at position 2 in \"u\\x82\\\"\"");
  }
}

}  // namespace
}  // namespace sundotte
