// The endless show (--forever): when a show ends at the end of its animation, a short
// black pause, then the next one from its start, on a machine as the program starts it,
// so that every show is the same as a first one but for its time of day.
#pragma once

#include <string>

#include "display/machine.hpp"
#include "display/program_exit.hpp"

namespace sundotte {

// The ticks of black between two shows, about a second.
inline constexpr int ticks_between_shows = 18;

// Whether another show follows the one that ended with `end` on `machine`: one that
// ended after its animation's time, not at a key (which ends the whole run, also one
// pressed in the wipe or the pause), at the help, in a closed window, in an error or at
// a signal.
bool next_show_follows(const Machine& machine, const ProgramExit& end);

// On a fresh `machine`: the black pause, then the show; how it ended (a key in the pause
// ends the run there, with status 0).
ProgramExit play_next_show(Machine& machine, const std::string& tail);

}  // namespace sundotte
