#pragma once

#include "frame/show.hpp"

namespace sundotte {

// Waits for the next change of timer_seconds and leaves the new value in tick_time.
void wait_tick(Show& show);

}  // namespace sundotte
