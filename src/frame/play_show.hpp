// The program as a host starts it: from the prompt on the text screen to its end.
#pragma once

#include <string>

#include "display/machine.hpp"
#include "display/program_exit.hpp"

namespace sundotte {

// The DOS prompt with the command as typed, then the whole show; returns how it ended.
ProgramExit play_show(Machine& machine, const std::string& tail);

}  // namespace sundotte
