/*
 * Sleeps until timer_seconds differs from its first reading; testing for any difference lets the
 * midnight fall to 0 count too.
 */
#include "palette/wait_tick.hpp"

namespace sundotte {

void wait_tick(Show& show) {
  Machine& machine = show.machine;
  const float start = machine.timer_seconds();
  float reading = start;
  while (reading == start) {
    machine.sleep_until_next_tick();
    reading = machine.timer_seconds();
  }
  show.tick_time = reading;
}

}  // namespace sundotte
