// The decimal text of 16-bit integers and of singles.
#include "display/number_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace sundotte {
namespace {

TEST(NumberText, SixteenBitIntegers) {
  const struct {
    i16 n;
    const char* text;
  } cases[] = {{-32768, "-32768"}, {32767, " 32767"}, {0, " 0"},     {9, " 9"},
               {145, " 145"},      {-5, "-5"},        {360, " 360"}, {-1, "-1"}};
  for (const auto& c : cases) EXPECT_EQ(number_text(c.n), c.text) << c.n;
}

TEST(NumberText, WholeSinglesOfUpToSevenDigitsHaveNoPointOrExponent) {
  const struct {
    float x;
    const char* text;
  } cases[] = {{6.0f, " 6"},
               {0.0f, " 0"},
               {-0.0f, " 0"},
               {-6.0f, "-6"},
               {9999999.0f, " 9999999"},
               {-1234567.0f, "-1234567"},
               {100.0f, " 100"}};
  for (const auto& c : cases) EXPECT_EQ(number_text(c.x), c.text) << c.x;
}

TEST(NumberText, OtherSinglesKeepSevenSignificantDigits) {
  const struct {
    float x;
    const char* text;
  } cases[] = {{0.5f, " .5"}, {-2.5f, "-2.5"}, {10000000.0f, " 1E+07"}, {0.1f, " .1"}};
  for (const auto& c : cases) EXPECT_EQ(number_text(c.x), c.text) << c.x;
}

}  // namespace
}  // namespace sundotte
