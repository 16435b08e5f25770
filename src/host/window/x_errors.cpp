#include "host/window/x_errors.hpp"

#include <X11/Xlib.h>

#include <atomic>
#include <string>

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

// Xlib calls its handler of a lost connection with nothing but the display, and exits
// if it returns: the handler notes the loss here, where the window's parts look before
// they close, and unwinds the run from within Xlib as a host error.
std::atomic<bool> connection_lost{false};

int pass_over(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

int lose_connection(Display* display) {
  connection_lost.store(true);
  const char* name = DisplayString(display);
  host_error(std::string("the connection to the X display ") + (name != nullptr ? name : "") +
             " was lost");
}

}  // namespace

void take_x_errors() {
  XSetErrorHandler(pass_over);
  XSetIOErrorHandler(lose_connection);
}

bool x_connection_lost() {
  return connection_lost.load();
}

}  // namespace sundotte
