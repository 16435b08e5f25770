// The decimal text of a number as the program writes it into draw strings: a blank
// before numbers of 0 or more, "-" before negative ones.
#pragma once

#include <string>

#include "display/types.hpp"

namespace sundotte {

std::string number_text(i16 n);
std::string number_text(float x);

}  // namespace sundotte
