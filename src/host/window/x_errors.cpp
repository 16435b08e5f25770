#include "host/window/x_errors.hpp"

#include <X11/Xlib.h>

namespace sundotte {

namespace {

int pass_over(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

}  // namespace

void pass_over_x_request_errors() {
  XSetErrorHandler(pass_over);
}

}  // namespace sundotte
