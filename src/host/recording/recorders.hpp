// The recordings a run's options ask for, as sinks of its captures: the animation's loop
// (GIF), and the whole show (GIF or video).
#pragma once

#include "host/capture/captures.hpp"
#include "host/cli/host_options.hpp"

namespace sundotte {

void add_recorders(Captures& captures, const HostOptions& options);

}  // namespace sundotte
