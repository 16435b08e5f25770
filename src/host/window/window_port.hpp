// What the window module gives the program: the window as the screen of the real-time
// host, opened by the module's sundotte_open_window_screen. The program sees only this
// header of the window's: SDL's and Xlib's stay inside the module.
#pragma once

#include <string_view>

#include "host/cli/host_options.hpp"
#include "host/realtime/screen.hpp"

namespace sundotte {

// What the module takes from the program, handed to it as it opens: the functions of
// the program's own state that it needs. It changes only with the module's version,
// which the loader checks.
struct WindowNeeds {
  // Ends the process at once, the run's temporaries removed (run_temporaries.hpp): the
  // X connection was lost, inside Xlib, where nothing may unwind.
  void (*end_at_once)(int status, std::string_view message);
};

// The module's sundotte_open_window_screen: opens the window for the options (a host
// error when no display opens; the error unwinds into the program).
using OpenWindowScreen = Screen*(const WindowNeeds& needs, const HostOptions& options);

}  // namespace sundotte
