// What the window module gives the run: the host with a window, made by the module's
// sundotte_open_window_host. The run sees only this header of the window's: SDL's and
// Xlib's stay inside the module.
#pragma once

#include "host/capture/captures.hpp"
#include "host/cli/host_options.hpp"
#include "host/play/run_host.hpp"

namespace sundotte {

// The module's sundotte_open_window_host: the window ends its ticks on the captures as
// they pass. Both outlive the host.
using OpenWindowHost = RunHost*(const HostOptions& options, Captures& captures);

}  // namespace sundotte
