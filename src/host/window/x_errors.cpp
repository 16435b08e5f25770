#include "host/window/x_errors.hpp"

#include <X11/Xlib.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

// The program's end of a run that cannot unwind: Xlib's handler can reach nothing else.
std::atomic<EndAtOnce> end_run{nullptr};

int pass_over(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

// Xlib calls this with nothing but the display, from inside any of its calls, and exits
// when it returns; nothing may unwind through Xlib and SDL. The run ends here, as a host
// error would end it: its one line, its temporaries removed, status 2.
int lose_connection(Display* display) {
  const char* name = DisplayString(display);
  const std::string message =
      std::string("the connection to the X display ") + (name != nullptr ? name : "") + " was lost";
  if (const EndAtOnce end = end_run.load()) end(exit_host_error, message);
  std::abort();  // the program's end does not return
}

}  // namespace

void end_lost_connection_with(EndAtOnce end_at_once) {
  end_run.store(end_at_once);
}

void take_x_errors() {
  XSetErrorHandler(pass_over);
  XSetIOErrorHandler(lose_connection);
}

}  // namespace sundotte
