// number_text: the sign character, then the digits without leading zeros.
#include "display/number_text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace sundotte {

std::string number_text(i16 n) {
  const int value = n;  // -32768 has no 16-bit magnitude
  std::string text(1, value < 0 ? '-' : ' ');
  return text += std::to_string(std::abs(value));
}

// Whole numbers of up to 7 digits come out as their digits alone. Other values, which
// the program never formats, take 7 significant digits, no leading zero before the
// point and an exponent past 7 digits: .5, 2.5, 1E+07.
std::string number_text(float x) {
  const bool negative = std::signbit(x) && x != 0.0f;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(std::fabs(x)));
  std::string_view shown = digits;
  if (shown.starts_with("0.")) shown.remove_prefix(1);
  std::string text(1, negative ? '-' : ' ');
  return text += shown;
}

}  // namespace sundotte
