#include "host/play/play.hpp"

#include <memory>
#include <optional>
#include <string>

#include "display/machine.hpp"
#include "frame/play_show.hpp"
#include "host/play/endless_animation_stop.hpp"
#include "host/play/no_window.hpp"
#include "host/play/show_after_show.hpp"
#include "host/system/signals.hpp"

namespace sundotte {

int play(const HostOptions& options, HostTable hosts, Captures& captures, const RunEnds& ends) {
  const HostRow* row = chosen_host(hosts, options);
  if (on_virtual_clock(options)) captures.add(endless_animation_stop(options.keys));
  // Every program has a host on the virtual clock: what it may leave out is the window,
  // which the help does not need.
  std::unique_ptr<RunHost> host =
      row != nullptr ? row->open(options, captures) : std::make_unique<NoWindow>();
  // A machine a show: each starts as the program does.
  std::optional<Machine> machine;
  ProgramExit end = play_show(machine.emplace(*host, captures, options.pace), options.tail);
  while (options.forever && next_show_follows(*machine, end)) {
    end = play_next_show(machine.emplace(*host, captures, options.pace), options.tail);
  }
  // A host that could not open: the show never began, and no output is written (the
  // files already there stay as they were).
  if (!host->opened() && end.status != 0) {
    ends.report(end.message);
    return end.status;
  }
  // The window shows the last text screen a moment and closes before the outputs are written.
  end.status = host->program_ends(machine->display(), end.status);
  host.reset();
  if (ends.own_fault) {
    if (const std::optional<ProgramExit> fault = ends.own_fault(); fault && end.status == 0) {
      end = *fault;
    }
  }
  ends.report(end.message);
  try {
    captures.event("exit", std::to_string(end.status));
    captures.finish(machine->display(), end.status);
    // A signal that came while the outputs were finished: they are whole, and the status
    // says that the run was stopped.
    if (end.status == 0) stop_if_signalled();
  } catch (const ProgramExit& failure) {
    // One line says why a run failed: an output that fails after the run has failed
    // (the disk that filled) is its consequence. A signal that ends a wait of the finish
    // (a pipe with no reader yet) gives its own status.
    if (end.message.empty()) ends.report(failure.message);
    return failure.status;
  }
  return end.status;
}

}  // namespace sundotte
