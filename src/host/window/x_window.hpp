// What the window host asks of X itself where SDL does not tell it: that another client
// destroyed the window (SDL only sees it hidden, and would wait for ever for it to come
// back when shown again), and full screen where no window manager runs (SDL then takes
// the window for the screen's size while X keeps it as it was).
#pragma once

#include <SDL.h>

#include <optional>

namespace sundotte {

#if SUNDOTTE_X11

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

// Built without Xlib: the window manager, or the display's own driver, does it all.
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
