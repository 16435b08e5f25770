// The animation: the eight finished pages shown in turn, one a tick.
#pragma once

#include "frame/show.hpp"

namespace sundotte {

// The highest value timer_seconds takes, at the last tick of the day.
float last_timer_value_of_day();

// Shows pages 0 to 7 in turn until /D seconds have passed or a key is pressed, then
// wipes the screen and ends the program.
[[noreturn]] void cycle_frames(Show& show);

}  // namespace sundotte
