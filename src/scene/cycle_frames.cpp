// The animation: nothing is drawn, the shown page only moves on once a tick.
#include "scene/cycle_frames.hpp"

#include "display/clock.hpp"
#include "frame/quit_with_wipe.hpp"
#include "palette/wait_tick.hpp"

namespace sundotte {

float last_timer_value_of_day() {
  return tick_seconds(ticks_per_day - 1);
}

void cycle_frames(Show& show) {
  Machine& machine = show.machine;
  const float anim_seconds = show.settings.anim_seconds;
  show.end_time = static_cast<float>(static_cast<long double>(machine.timer_seconds()) +
                                     static_cast<long double>(anim_seconds));
  // The timer falls back to 0 at midnight instead of passing the end of the day, so an
  // end time at or beyond the day's last timer value is never passed: only a key ends
  // the animation then.
  const bool ends_by_time = anim_seconds != 0 && show.end_time < last_timer_value_of_day();
  machine.begin_animation(ends_by_time);
  for (;;) {
    wait_tick(show);
    if (show.tick_time > show.end_time && anim_seconds != 0) quit_with_wipe(show);
    ++show.page_counter;
    if (show.page_counter > 7) show.page_counter = 0;
    machine.set_pages(show.page_counter, show.page_counter);
    if (!machine.poll_key().empty()) quit_with_wipe(show);
  }
}

}  // namespace sundotte
