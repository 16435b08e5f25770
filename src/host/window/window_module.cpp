// The window module's entry points, the only names it exports. The plain C++ it shares
// with the program (the captures, the keyboard, signals) it takes from the program that
// loaded it, so that both work on the same objects and the one noted signal.
#include "host/window/window_host.hpp"
#include "host/window/window_port.hpp"

extern "C" {

[[gnu::visibility("default")]] extern const char sundotte_module_version[] = SUNDOTTE_VERSION;

[[gnu::visibility("default")]] sundotte::RunHost* sundotte_open_window_host(
    const sundotte::HostOptions& options, sundotte::Captures& captures) {
  return new sundotte::WindowHost(options, captures);
}
}
