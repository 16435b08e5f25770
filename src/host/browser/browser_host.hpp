// The host of the web page: the browser's time of day, waits that hand control to the
// browser until the next tick (or a key-down), the page's key-downs, and the shown
// picture in the page's canvas.
#pragma once

#include <cstdint>
#include <memory>

#include "host/browser/canvas.hpp"
#include "host/capture/captures.hpp"
#include "host/cli/host_options.hpp"
#include "host/play/run_host.hpp"
#include "host/realtime/real_clock.hpp"

namespace sundotte {

class BrowserHost : public RunHost {
 public:
  // hundredths: the time of day at program start, hundredths since midnight. The page
  // ends its ticks on the captures as they pass.
  BrowserHost(std::uint32_t hundredths, Captures& captures);

  std::uint32_t clock_tick() override;
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override;
  void pump(const DisplayState& display, Keyboard& keys) override;

  // The run has ended: the last picture stays in the canvas.
  int program_ends(const DisplayState& display, int status) override;

 private:
  // The ticks that have passed since the last look end, each with the picture as it stands.
  void end_passed_ticks(const DisplayState& display);
  void take_keys(Keyboard& keys);

  Captures& captures_;
  RealClock clock_;
  Canvas canvas_;
  std::uint64_t ended_ = 0;       // ticks since the start that have ended on the captures
  std::uint64_t read_ticks_ = 0;  // ticks since the start when the show last read the clock
  std::uint64_t yielded_at_ = 0;  // ticks since the start when the browser last had control
};

// The page's host in real time, at the time of day of `clock` or the browser's.
std::unique_ptr<RunHost> open_browser_host(const HostOptions& options, Captures& captures);

}  // namespace sundotte
