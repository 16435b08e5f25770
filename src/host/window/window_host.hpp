// The host with a window: the real time of day, waits that sleep until the next tick
// (or a key-down), key presses from the keyboard, and the shown picture in the window
// as a VGA monitor showed it. The window opens when the show first looks at the clock,
// so the help, which only prints, opens none. SDL stays inside the window's .cpp files.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "host/capture/captures.hpp"
#include "host/cli/host_options.hpp"
#include "host/play/run_host.hpp"
#include "host/realtime/picture_watch.hpp"
#include "host/realtime/real_clock.hpp"

namespace sundotte {

class WindowHost : public RunHost {
 public:
  // The window ends its ticks on the captures as they pass.
  WindowHost(const HostOptions& options, Captures& captures);
  ~WindowHost() override;

  std::uint32_t clock_tick() override;
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override;
  void pump(const DisplayState& display, Keyboard& keys) override;

  int program_ends(const DisplayState& display, int status) override;

  bool opened() const override { return window_ != nullptr; }

 private:
  struct Window;  // the open window, its clock and what its events asked for

  Window& open();
  // The ticks that have passed since the last look end, each with the picture as it stands.
  void end_passed_ticks(const DisplayState& display);
  // Presents the picture when it changed, at most once a tick.
  void present_if_changed(const DisplayState& display);
  void present(const DisplayState& display);

  const HostOptions& options_;
  Captures& captures_;
  std::unique_ptr<Window> window_;
  std::uint64_t ended_ = 0;       // ticks since the start that have ended on the captures
  std::uint64_t read_ticks_ = 0;  // ticks since the start when the show last read the clock
  std::optional<std::uint64_t> presented_at_;
  PictureWatch watch_;
  bool stats_ = false;  // SUNDOTTE_STATS=1: presents and their cost on stderr at the end
  std::uint64_t presents_ = 0;
  std::chrono::nanoseconds present_cpu_{0};
  std::chrono::steady_clock::duration held_{};
};

}  // namespace sundotte
