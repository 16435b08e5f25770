#include "host/play/show_after_show.hpp"

#include "frame/play_show.hpp"

namespace sundotte {

bool next_show_follows(const Machine& machine, const ProgramExit& end) {
  // A key pressed in the wipe waits in the buffer.
  return end.status == 0 && machine.ended() && machine.display().graphics_used &&
         machine.keyboard().keys_taken() == 0 && machine.keyboard().empty();
}

ProgramExit play_next_show(Machine& machine, const std::string& tail) {
  // A fresh machine shows the empty text screen: black.
  try {
    for (int tick = 0; tick < ticks_between_shows; ++tick) {
      machine.timer_seconds();  // the wait counts from the clock as it stands
      machine.sleep_until_next_tick();
      // A key here ends the run, as it would have ended the show.
      if (!machine.keyboard().empty()) return {};
    }
  } catch (const ProgramExit& end) {
    return end;
  }
  return play_show(machine, tail);
}

}  // namespace sundotte
