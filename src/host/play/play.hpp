// One show played on a host: the host the options choose from the program's table, the
// machine, the show, the run's end on the host, and the outputs' end with the exit
// status. Every program plays its show here; they differ only in their table of hosts
// and the sinks they add to the captures first.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "display/program_exit.hpp"
#include "host/capture/captures.hpp"
#include "host/cli/host_options.hpp"
#include "host/play/host_table.hpp"

namespace sundotte {

// What the program around the run does as the run ends.
struct RunEnds {
  // Says why the run ended, in one line, where the program says such things (an empty
  // message says nothing): once as the show is over, before the outputs are written, and
  // once more when an output then fails and nothing was said.
  std::function<void(const std::string& message)> report;
  // A fault of the program's own found once the show is over (the help that never
  // reached standard output): the run's end when the show ended well. May be empty.
  std::function<std::optional<ProgramExit>()> own_fault;
};

// Plays the show on the first host of `hosts` that the options choose, with the sinks
// the program added to `captures`; gives the exit status.
int play(const HostOptions& options, HostTable hosts, Captures& captures, const RunEnds& ends);

}  // namespace sundotte
