#pragma once

#include "frame/show.hpp"

namespace sundotte {

// Prints the option help on the text screen and ends the program.
[[noreturn]] void show_help(Show& show);

}  // namespace sundotte
