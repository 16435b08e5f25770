// What the window host asks of X itself where SDL does not tell it: that another client
// destroyed the window (SDL only sees it hidden, and would wait for ever for it to come
// back when shown again), and full screen where no window manager runs (SDL then takes
// the window for the screen's size while X keeps it as it was).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace sundotte {

#if SUNDOTTE_X11

// The X window `id` as it stands on the display (0: the root window), when there is one.
// A screen saver daemon hands its module a window of its own to draw into.
std::optional<std::uint32_t> foreign_window(std::uint32_t id);

// Asks X for what SDL does not ask of a window it did not make: its changes of size, its
// exposures and its destruction.
void watch_foreign_window(SDL_Window* window);

// Asks SDL for the raw X events, which the two functions below read.
void watch_x_events();

// Whether `event` says that `window` is gone.
bool window_destroyed(const SDL_Event& event, SDL_Window* window);

// Where no window manager runs, puts `window` over the whole screen, or back to
// `windowed_width` x `windowed_height` in its middle: a window manager does that itself.
void place_unmanaged_window(SDL_Window* window, bool full, int windowed_width, int windowed_height);

// Whether the X server of `window` lets a client draw with the GPU (DRI3 or DRI2): a
// server without either (a virtual or remote one) leaves GL to rasterise on the CPU.
// None when `window` is not on X.
std::optional<bool> x_offers_direct_rendering(SDL_Window* window);

#else

// Built without Xlib: the window manager, or the display's own driver, does it all,
// and there is no X window to draw into.
inline std::optional<std::uint32_t> foreign_window(std::uint32_t /*id*/) {
  return std::nullopt;
}
inline void watch_foreign_window(SDL_Window* /*window*/) {}
inline void watch_x_events() {}
inline bool window_destroyed(const SDL_Event& /*event*/, SDL_Window* /*window*/) {
  return false;
}
inline void place_unmanaged_window(SDL_Window* /*window*/, bool /*full*/, int /*windowed_width*/,
                                   int /*windowed_height*/) {}
inline std::optional<bool> x_offers_direct_rendering(SDL_Window* /*window*/) {
  return std::nullopt;
}

#endif

}  // namespace sundotte
