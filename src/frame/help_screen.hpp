// The lines of the /? help: the notice, the options in two groups and the examples.
#pragma once

#include <string>
#include <vector>

#include "display/types.hpp"

namespace sundotte {

struct HelpLine {
  i16 attribute;
  std::string text;  // code page 437
};

std::vector<HelpLine> help_screen();

}  // namespace sundotte
