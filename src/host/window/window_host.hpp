// The host with a window: the real time of day, waits that sleep until the next tick
// (or a key-down), key presses from the keyboard, and the shown picture in the window
// as a VGA monitor showed it. The window opens when the show first looks at the clock,
// so the help, which only prints, opens none.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "display/host_port.hpp"
#include "host/cli/host_options.hpp"
#include "host/trace/captures.hpp"
#include "host/trace/picture_watch.hpp"
#include "host/trace/real_clock.hpp"
#include "host/window/window_presenter.hpp"

namespace sundotte {

class WindowHost : public HostPort {
 public:
  // The window counts ticks on the captures as they pass.
  WindowHost(const HostOptions& options, Captures& captures);
  ~WindowHost() override;

  std::uint32_t clock_tick() override;
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override;
  void pump(const DisplayState& display, Keyboard& keys) override;

  // The run has ended with `status`. After end_program the text screen it left (cleared,
  // the prompt on its first row) stays a moment as the last picture; then the window
  // closes. The status the run ends with: a signal in that moment ends it with its own.
  int program_ends(const DisplayState& display, int status);

 private:
  struct Window {
    explicit Window(const HostOptions& options);
    WindowPresenter presenter;
    RealClock clock;
  };

  Window& open();
  // The ticks that have passed since the last look end, each with the picture as it stands.
  void end_passed_ticks(const DisplayState& display);
  // Presents the picture when it changed, at most once a tick.
  void present_if_changed(const DisplayState& display);
  void present(const DisplayState& display);
  void redraw();
  // Takes the events that have come; `first` one is already taken when not null.
  void take_events(Keyboard* keys, const SDL_Event* first);
  void take_event(const SDL_Event& event, Keyboard* keys);
  // Sleeps until `until` at most, or until an event comes: then takes it.
  void sleep_until(std::chrono::steady_clock::time_point until, Keyboard* keys);

  const HostOptions& options_;
  Captures& captures_;
  std::optional<Window> window_;
  std::uint64_t read_ticks_ = 0;  // ticks since the start when the show last read the clock
  std::optional<std::uint64_t> presented_at_;
  PictureWatch watch_;
  bool redraw_wanted_ = false;  // the window was exposed or resized
  bool closed_ = false;
  bool stats_ = false;  // SUNDOTTE_STATS=1: presents and their cost on stderr at the end
  std::uint64_t presents_ = 0;
  std::chrono::nanoseconds present_cpu_{0};
  std::chrono::steady_clock::duration held_{};
};

}  // namespace sundotte
