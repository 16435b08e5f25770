// The window module's entry points, the only names it exports. It takes nothing from the
// program that loads it by name: what it needs of the program's own state comes in the
// WindowNeeds it is handed, the program's objects reach it only through the interfaces
// window_port.hpp names, and the plain code it needs (the keyboard BIOS) it links itself.
#include "host/window/window_port.hpp"
#include "host/window/window_screen.hpp"
#include "host/window/x_errors.hpp"

extern "C" {

[[gnu::visibility("default")]] extern const char sundotte_module_version[] = SUNDOTTE_VERSION;

[[gnu::visibility("default")]] sundotte::Screen* sundotte_open_window_screen(
    const sundotte::WindowNeeds& needs, const sundotte::HostOptions& options) {
  sundotte::end_lost_connection_with(needs.end_at_once);
  return new sundotte::WindowScreen(options);
}
}
