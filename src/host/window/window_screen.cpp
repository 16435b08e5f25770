#include "host/window/window_screen.hpp"

#include <algorithm>

#include "host/window/sdl_keys.hpp"

namespace sundotte {

namespace {

// The longest the window sleeps at once: SIGINT and SIGTERM, which do not wake SDL's
// wait, are seen when it wakes.
constexpr std::chrono::milliseconds longest_sleep{50};

bool is_enter(SDL_Scancode scancode) {
  return scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
}

}  // namespace

void WindowScreen::present(const ShownPicture& picture) {
  presenter_.present(picture);
  redraw_wanted_ = false;
}

void WindowScreen::sleep_until(std::chrono::steady_clock::time_point until, Keyboard* keys) {
  const auto left = until - std::chrono::steady_clock::now();
  if (left <= std::chrono::steady_clock::duration::zero()) return;
  // Whole milliseconds, rounded up, so that the sleep never ends before `until`.
  const auto ms =
      std::min(std::chrono::ceil<std::chrono::milliseconds>(left), longest_sleep).count();
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(ms)) != 0) take_events(keys, &event);
}

void WindowScreen::take_events(Keyboard* keys, const SDL_Event* first) {
  if (first != nullptr) take_event(*first, keys);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) take_event(event, keys);
  if (redraw_wanted_) {
    presenter_.redraw();
    redraw_wanted_ = false;
  }
}

void WindowScreen::take_event(const SDL_Event& event, Keyboard* keys) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_SYSWMEVENT:
      if (presenter_.destroyed_by(event)) closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redraw_wanted_ = true;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      presenter_.textures_lost();
      redraw_wanted_ = true;
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      // Alt+Enter switches full screen; its Enter is not the show's.
      if (is_enter(key.scancode) && (key.mod & KMOD_ALT) != 0) {
        if (event.key.repeat == 0) {
          presenter_.toggle_fullscreen();
          redraw_wanted_ = false;
        }
        break;
      }
      if (keys != nullptr) press(sdl_bios_key(key.scancode, key.mod), *keys);
      break;
    }
    default:
      break;
  }
}

}  // namespace sundotte
