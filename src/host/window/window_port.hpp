// What the window module gives the run: the host with a window, made by the module's
// sundotte_open_window_host, and the run's end in that window. The run sees only this
// header of the window's: SDL's and Xlib's stay inside the module.
#pragma once

#include "display/display_state.hpp"
#include "display/host_port.hpp"
#include "host/capture/captures.hpp"
#include "host/cli/host_options.hpp"

namespace sundotte {

class WindowPort : public HostPort {
 public:
  // The run has ended with `status`. After end_program the text screen it left (cleared,
  // the prompt on its first row) stays a moment as the last picture; then the window
  // closes. The status the run ends with: a signal in that moment ends it with its own.
  virtual int program_ends(const DisplayState& display, int status) = 0;
  // Whether the window was opened: a show that ends before (no display) never began.
  virtual bool opened() const = 0;
};

// The module's sundotte_open_window_host: the window counts ticks on the captures as
// they pass. Both outlive the host.
using OpenWindowHost = WindowPort*(const HostOptions& options, Captures& captures);

}  // namespace sundotte
