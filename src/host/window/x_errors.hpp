// X errors as the window host takes them. Xlib's own handlers end the process with
// status 1: at the first error of a request, even one about a window that is already
// gone (seen as a BadWindow of X_SendEvent while the window closed, on a loaded machine:
// a wake-up sent on a second connection reached the server after the window was gone),
// and with a message of Xlib's own when the connection to the server is lost. The
// show's status must stay its own: errors of single requests are passed over, and a
// lost connection ends the run at once as a host error, like a display that never opened.
#pragma once

#include <string_view>

namespace sundotte {

// The program's end of a run at once, its temporaries removed (window_port.hpp).
using EndAtOnce = void (*)(int status, std::string_view message);

#if SUNDOTTE_X11

// How the run ends when the connection is lost: the program's own end, given to the
// module as it opens.
void end_lost_connection_with(EndAtOnce end_at_once);

// Installs both handlers, before SDL opens the display: SDL keeps the handler it finds
// and puts it back when it closes the display, which is when a late request's error is read.
void take_x_errors();

#else

// Built without Xlib: no X connection to lose.
inline void end_lost_connection_with(EndAtOnce /*end_at_once*/) {}
inline void take_x_errors() {}

#endif

}  // namespace sundotte
