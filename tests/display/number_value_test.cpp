// The number at the start of a text.
#include "display/number_value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sundotte {
namespace {

struct ValueCase {
  std::string text;
  double value;
};

class NumberValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NumberValue, ReadsTheNumberAtTheStart) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(number_value(c.text), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberValue,
    ::testing::Values(
        // Plain numbers and signs.
        ValueCase{"3", 3.0}, ValueCase{"60", 60.0}, ValueCase{"+7", 7.0}, ValueCase{"-1", -1.0},
        ValueCase{"007", 7.0}, ValueCase{"2.5", 2.5}, ValueCase{".5", 0.5},
        ValueCase{"-.25", -0.25}, ValueCase{"5.", 5.0},
        // Whole numbers of 15 digits are exact; past 2^53 they round to a double.
        ValueCase{"123456789012345", 123456789012345.0},
        ValueCase{"-9007199254740993", -9007199254740992.0},
        // Blanks, tabs and line feeds before and inside a decimal number.
        ValueCase{"  3", 3.0}, ValueCase{"\t\n4", 4.0}, ValueCase{"1 2", 12.0},
        ValueCase{"- 5", -5.0}, ValueCase{"3 ", 3.0}, ValueCase{"2 . 5", 2.5},
        ValueCase{"1 e 2", 100.0}, ValueCase{"6\t0", 60.0},
        // Exponents after E or D, in either case, with a sign.
        ValueCase{"1E2", 100.0}, ValueCase{"1D2", 100.0}, ValueCase{"25E-1", 2.5},
        ValueCase{"1.5d+1", 15.0}, ValueCase{"2e", 2.0}, ValueCase{"2E+", 2.0},
        // &H hexadecimal and &O octal whole numbers.
        ValueCase{"&H1F", 31.0}, ValueCase{"&hff", 255.0}, ValueCase{"&O17", 15.0},
        ValueCase{"&O18", 1.0}, ValueCase{"&H", 0.0}, ValueCase{"&HG", 0.0},
        ValueCase{" &H10", 16.0}, ValueCase{"&X5", 0.0}, ValueCase{"&", 0.0},
        // Reading stops at the first character that cannot continue the number.
        ValueCase{"3/D60", 3.0}, ValueCase{"12.5.3", 12.5}, ValueCase{"1-2", 1.0},
        ValueCase{"4XYZ", 4.0}, ValueCase{"1E2E3", 100.0}, ValueCase{"3.5E1.5", 35.0},
        // No number at the start.
        ValueCase{"", 0.0}, ValueCase{"   ", 0.0}, ValueCase{"XYZ", 0.0}, ValueCase{"-", 0.0},
        ValueCase{".", 0.0}, ValueCase{"--5", 0.0}, ValueCase{"+-5", 0.0}, ValueCase{"E5", 0.0},
        ValueCase{"?", 0.0},
        // Far past the range of a double: an infinity of the sign, or zero.
        ValueCase{"1E400", HUGE_VAL}, ValueCase{"-1D99999999999999999999", -HUGE_VAL},
        ValueCase{"1E-400", 0.0}, ValueCase{"0.0001E-99999999", 0.0},
        ValueCase{std::string(400, '9'), HUGE_VAL}, ValueCase{"0E99999", 0.0},
        ValueCase{"." + std::string(400, '0') + "1E350", 1e-51},
        ValueCase{"&H" + std::string(300, 'F'), HUGE_VAL}));

TEST(NumberValue, BigButFiniteValuesStayFinite) {
  EXPECT_EQ(number_value("1E308"), 1e308);
  EXPECT_EQ(number_value("32768"), 32768.0);
  EXPECT_EQ(number_value("3.4028236E38"), 3.4028236e38);
}

}  // namespace
}  // namespace sundotte
