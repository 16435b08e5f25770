#include "host/window/x_errors.hpp"

#include <X11/Xlib.h>

#include <string>

#include "display/program_exit.hpp"
#include "host/system/run_temporaries.hpp"

namespace sundotte {

namespace {

int pass_over(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

// Xlib calls this with nothing but the display, from inside any of its calls, and exits
// when it returns; nothing may unwind through Xlib and SDL. The run ends here, as a host
// error would end it: its one line, its temporaries removed, status 2.
int lose_connection(Display* display) {
  const char* name = DisplayString(display);
  end_at_once(exit_host_error, std::string("the connection to the X display ") +
                                   (name != nullptr ? name : "") + " was lost");
}

}  // namespace

void take_x_errors() {
  XSetErrorHandler(pass_over);
  XSetIOErrorHandler(lose_connection);
}

}  // namespace sundotte
