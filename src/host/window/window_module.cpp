// The window module's entry points, the only names it exports. It takes nothing from the
// program that loads it: the program's objects reach it only through the interfaces
// window_port.hpp names, and the plain code it needs (the keyboard BIOS) it links itself.
#include "host/window/window_port.hpp"
#include "host/window/window_screen.hpp"

extern "C" {

[[gnu::visibility("default")]] extern const char sundotte_module_version[] = SUNDOTTE_VERSION;

[[gnu::visibility("default")]] sundotte::Screen* sundotte_open_window_screen(
    const sundotte::HostOptions& options) {
  return new sundotte::WindowScreen(options);
}
}
