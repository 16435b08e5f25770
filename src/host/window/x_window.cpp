#include "host/window/x_window.hpp"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace sundotte {

namespace {

struct XWindow {
  Display* display;
  Window window;
};

std::optional<XWindow> x_window_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  return XWindow{info.info.x11.display, info.info.x11.window};
}

// A window manager that follows the desktop conventions names itself on the root window.
bool window_manager_runs(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long left = 0;
  unsigned char* value = nullptr;
  const int got = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                     XA_WINDOW, &type, &format, &items, &left, &value);
  if (value != nullptr) XFree(value);
  return got == Success && type == XA_WINDOW && items == 1;
}

bool has_extension(Display* display, const char* name) {
  int opcode = 0;
  int first_event = 0;
  int first_error = 0;
  return XQueryExtension(display, name, &opcode, &first_event, &first_error) == True;
}

}  // namespace

std::optional<std::uint32_t> foreign_window(std::uint32_t id) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return std::nullopt;
  const Window window = id == 0 ? DefaultRootWindow(display) : Window{id};
  XWindowAttributes attributes{};
  const bool there = XGetWindowAttributes(display, window, &attributes) != 0;
  XCloseDisplay(display);
  if (!there) return std::nullopt;
  return static_cast<std::uint32_t>(window);
}

void watch_foreign_window(SDL_Window* window) {
  const std::optional<XWindow> theirs = x_window_of(window);
  if (!theirs) return;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(theirs->display, theirs->window, &attributes) == 0) return;
  XSelectInput(theirs->display, theirs->window,
               attributes.your_event_mask | StructureNotifyMask | ExposureMask);
  XFlush(theirs->display);
}

void watch_x_events() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool window_destroyed(const SDL_Event& event, SDL_Window* window) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return false;
  }
  const XEvent& x_event = event.syswm.msg->msg.x11.event;
  if (x_event.type != DestroyNotify) return false;
  const std::optional<XWindow> ours = x_window_of(window);
  return ours && x_event.xdestroywindow.window == ours->window;
}

void place_unmanaged_window(SDL_Window* window, bool full, int windowed_width,
                            int windowed_height) {
  const std::optional<XWindow> ours = x_window_of(window);
  if (!ours || window_manager_runs(ours->display)) return;
  SDL_Rect screen{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
  if (full) {
    XMoveResizeWindow(ours->display, ours->window, screen.x, screen.y,
                      static_cast<unsigned>(screen.w), static_cast<unsigned>(screen.h));
    XRaiseWindow(ours->display, ours->window);
  } else {
    XMoveResizeWindow(ours->display, ours->window, screen.x + (screen.w - windowed_width) / 2,
                      screen.y + (screen.h - windowed_height) / 2,
                      static_cast<unsigned>(windowed_width),
                      static_cast<unsigned>(windowed_height));
  }
  XFlush(ours->display);
}

std::optional<bool> x_offers_direct_rendering(SDL_Window* window) {
  const std::optional<XWindow> ours = x_window_of(window);
  if (!ours) return std::nullopt;
  return has_extension(ours->display, "DRI3") || has_extension(ours->display, "DRI2");
}

}  // namespace sundotte
