// The host as a run sees it: the machine's port, and the run's end on it. Every host a
// program can play its show on is one of these: headless, the window, the page.
#pragma once

#include "display/display_state.hpp"
#include "display/host_port.hpp"

namespace sundotte {

class RunHost : public HostPort {
 public:
  // The run has ended with `status`, `display` as the show left it: a host that shows
  // the picture shows it a last time (the window holds it a moment, then closes). The
  // status the run ends with: a signal in that moment ends it with its own.
  virtual int program_ends(const DisplayState& /*display*/, int status) { return status; }

  // Whether the host was opened for the show (the window's module loaded, its display
  // found): a show that ended before never began, and leaves no output.
  virtual bool opened() const { return true; }
};

}  // namespace sundotte
