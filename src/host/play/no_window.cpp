/*
 * Ends the run with the same host error whichever way the show first turns to its host.
 */
#include "host/play/no_window.hpp"

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

// Being noreturn lets clock_tick end without returning a value.
[[noreturn]] void refuse() {
  host_error("this build has no window: --headless runs the show without one");
}

}  // namespace

std::uint32_t NoWindow::clock_tick() {
  refuse();
}

void NoWindow::wait(const DisplayState& /*display*/, Keyboard& /*keys*/, Wake /*wake*/) {
  refuse();
}

void NoWindow::pump(const DisplayState& /*display*/, Keyboard& /*keys*/) {
  refuse();
}

}  // namespace sundotte
