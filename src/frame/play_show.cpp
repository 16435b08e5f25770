/*
 * Puts the typed command on the text screen and runs the show, catching the ProgramExit that ends
 * it; a plain return counts as a fatal error.
 */
#include "frame/play_show.hpp"

#include "display/screen.hpp"
#include "frame/show.hpp"

namespace sundotte {

ProgramExit play_show(Machine& machine, const std::string& tail) {
  try {
    show_prompt(machine.display(), tail.empty() ? "sundotte" : "sundotte " + tail);
    Show show(machine, tail);
    run_show(show);
  } catch (const ProgramExit& end) {
    return end;
  }
  return {exit_fatal, "the show came back without ending"};
}

}  // namespace sundotte
