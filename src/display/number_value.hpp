// The numeric value of a text: the number written at its start.
#pragma once

#include <string_view>

namespace sundotte {

// Blanks, tabs and line feeds are skipped before and inside a decimal number, which may
// have a sign, a decimal point and an exponent after E or D; &H starts a hexadecimal and
// &O an octal whole number. Reading stops at the first character that cannot continue
// the number; a text that does not begin with one gives 0. A number too large for a
// double gives an infinity of its sign, which every caller's range check refuses.
double number_value(std::string_view text);

}  // namespace sundotte
