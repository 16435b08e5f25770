// The window as the screen of the real-time host: the shown picture as a VGA monitor
// showed it, the keyboard's key-downs, sleeps that an event ends, and what the window
// manager asks (a redraw, full screen, the window closed). SDL's types stay inside the
// window module's own files: the program sees only window_port.hpp.
#pragma once

#include <SDL.h>

#include <chrono>
#include <string>

#include "host/cli/host_options.hpp"
#include "host/realtime/screen.hpp"
#include "host/window/window_presenter.hpp"

namespace sundotte {

class WindowScreen : public Screen {
 public:
  // Opens the window (a host error when no display opens).
  explicit WindowScreen(const HostOptions& options) : presenter_(options) {}

  void present(const ShownPicture& picture) override;
  void take_keys(Keyboard* keys) override { take_events(keys, nullptr); }
  void sleep_until(std::chrono::steady_clock::time_point until, Keyboard* keys) override;
  bool closed() const override { return closed_; }
  std::string renderer_name() const override { return presenter_.renderer_name(); }

 private:
  // Takes the events that have come; `first` one is already taken when not null.
  void take_events(Keyboard* keys, const SDL_Event* first);
  void take_event(const SDL_Event& event, Keyboard* keys);

  WindowPresenter presenter_;
  bool redraw_wanted_ = false;  // the window was exposed or resized
  bool closed_ = false;
};

}  // namespace sundotte
