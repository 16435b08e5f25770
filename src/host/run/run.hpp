// One run of the program as the host options ask: help, version, or the show on a host
// with its captures. Returns the exit status.
#pragma once

#include "host/cli/host_options.hpp"

namespace sundotte {

int run(const HostOptions& options);

}  // namespace sundotte
