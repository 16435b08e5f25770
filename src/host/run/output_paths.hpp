// Every output the host options name is looked at before the show begins, so that a run
// never plays to its end only to find that it cannot leave what it was asked for: a
// folder where a file should go, a link that leads nowhere or round in a loop, a folder
// that is missing or takes no file, one file named for two different outputs (several
// screenshots to one path are one output: the latest tick's shot is the file), a video
// that would not go to a regular file. Any fault is a host error naming the output.
#pragma once

#include "host/cli/host_options.hpp"

namespace sundotte {

void check_output_paths(const HostOptions& options);

}  // namespace sundotte
