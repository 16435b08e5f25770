// One show on a test port: the port, its machine and the show record, with a way to
// run a routine of the show to its end or up to a given tick.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "display/machine.hpp"
#include "display/program_exit.hpp"
#include "frame/show.hpp"
#include "support/test_port.hpp"

namespace sundotte::testing {

class ShowRun {
 public:
  explicit ShowRun(std::string tail = {}, std::uint32_t start_tick = 0)
      : port(start_tick), machine(port), show(machine, std::move(tail)) {}

  // Runs the routine. Gives the exit status when it ended the program, nothing when it
  // returned or was stopped at `stop_at` ticks (then `stopped` is set).
  std::optional<int> run(const std::function<void(Show&)>& routine,
                         std::uint32_t stop_at = std::numeric_limits<std::uint32_t>::max()) {
    auto inner = port.on_wait;
    port.on_wait = [inner, stop_at](std::uint32_t elapsed, Keyboard& keys) {
      if (inner) inner(elapsed, keys);
      if (elapsed >= stop_at) throw Stop{};
    };
    std::optional<int> status;
    try {
      routine(show);
    } catch (const ProgramExit& exit) {
      status = exit.status;
    } catch (const Stop&) {
      stopped = true;
    }
    port.on_wait = inner;
    return status;
  }

  TestPort port;
  Machine machine;
  Show show;
  bool stopped = false;

 private:
  struct Stop {};
};

// The show as the opening sequence leaves the screen for the credits and the story: the
// graphics mode, page 0, entries 0 to 7 black; the text step given and the trace empty.
inline void set_up_after_opening(ShowRun& run, i16 text_step) {
  run.show.settings.text_step = text_step;
  run.machine.set_pages(0, 0);
  for (i16 entry = 0; entry <= 7; ++entry) run.machine.write_dac(entry, 0, 0, 0);
  run.port.trace.clear();
}

}  // namespace sundotte::testing
