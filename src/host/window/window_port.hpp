// What the window module gives the program: the window as the screen of the real-time
// host, opened by the module's sundotte_open_window_screen. The program sees only this
// header of the window's: SDL's and Xlib's stay inside the module.
#pragma once

#include "host/cli/host_options.hpp"
#include "host/realtime/screen.hpp"

namespace sundotte {

// The module's sundotte_open_window_screen: opens the window for the options (a host
// error when no display opens; the error unwinds into the program).
using OpenWindowScreen = Screen*(const HostOptions& options);

}  // namespace sundotte
