#pragma once

#include <string>
#include <vector>

#include "display/types.hpp"
#include "frame/show.hpp"

namespace sundotte {

struct HelpLine {
  i16 attribute;
  std::string text;  // code page 437
};

// The lines of the help screen: the notice, the options in two groups and the examples.
std::vector<HelpLine> help_screen();

// Prints the option help on the text screen and ends the program.
[[noreturn]] void show_help(Show& show);

}  // namespace sundotte
