#include "host/window/sdl_video.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "display/program_exit.hpp"
#include "host/window/x_errors.hpp"

namespace sundotte {

namespace {

// Drivers that draw into memory nobody sees.
constexpr std::array<std::string_view, 3> invisible_drivers{"offscreen", "dummy", "evdev"};

std::vector<std::string_view> compiled_video_drivers() {
  const int count = SDL_GetNumVideoDrivers();
  std::vector<std::string_view> names;
  names.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) names.emplace_back(SDL_GetVideoDriver(i));
  return names;
}

// A wayland display is found through WAYLAND_SOCKET, a WAYLAND_DISPLAY that is a path,
// or the runtime directory that holds its socket.
bool wayland_reachable() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  return std::getenv("WAYLAND_SOCKET") != nullptr || std::getenv("XDG_RUNTIME_DIR") != nullptr ||
         (display != nullptr && display[0] == '/');
}

constexpr std::string_view without_display = "; --headless runs without one";

[[noreturn]] void no_display(const std::string& why) {
  host_error(why + std::string(without_display));
}

// Why SDL opened no display, in the user's words rather than its drivers' names: the
// display DISPLAY names, or none at all. A driver the user chose has SDL's own words.
[[noreturn]] void display_not_opened() {
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER")) {
    no_display("SDL_VIDEODRIVER=" + std::string(chosen) + ": " + SDL_GetError());
  }
  const char* display = std::getenv("DISPLAY");
  if (display != nullptr && display[0] != '\0') {
    no_display("cannot open the display " + std::string(display));
  }
  no_display("no display to open the window on");
}

}  // namespace

std::string real_video_drivers(std::span<const std::string_view> compiled, bool wayland_reachable) {
  std::string list;
  for (std::string_view name : compiled) {
    if (std::find(invisible_drivers.begin(), invisible_drivers.end(), name) !=
        invisible_drivers.end()) {
      continue;
    }
    if (name == "wayland" && !wayland_reachable) continue;
    if (!list.empty()) list += ",";
    list += name;
  }
  return list;
}

SdlVideo::SdlVideo() {
  // The run's own SIGINT and SIGTERM handlers stay in place.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A window among others, not a game that takes over the desktop's compositor.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A driver the user chose in the environment is theirs to choose.
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
    const std::vector<std::string_view> compiled = compiled_video_drivers();
    const std::string real = real_video_drivers(compiled, wayland_reachable());
    if (real.empty()) no_display("this SDL has no video driver that shows a window");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, real.c_str());
  }
  // Before SDL opens the display: SDL keeps the handler it finds and puts it back when
  // it closes the display, which is when an error of a late request is read.
  take_x_errors();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) display_not_opened();
}

SdlVideo::~SdlVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

}  // namespace sundotte
