// The host of the web page: the browser's time of day, waits that hand control to the
// browser until the next tick (or a key-down), the page's key-downs, and the shown
// picture in the page's canvas.
#pragma once

#include <cstdint>

#include "display/host_port.hpp"
#include "host/browser/canvas.hpp"
#include "host/capture/captures.hpp"
#include "host/realtime/real_clock.hpp"

namespace sundotte {

class BrowserHost : public HostPort {
 public:
  // hundredths: the time of day at program start, hundredths since midnight. The page
  // counts ticks on the captures as they pass.
  BrowserHost(std::uint32_t hundredths, Captures& captures);

  std::uint32_t clock_tick() override;
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override;
  void pump(const DisplayState& display, Keyboard& keys) override;

  // The run has ended: the last picture stays in the canvas.
  void program_ends(const DisplayState& display);

 private:
  // The ticks that have passed since the last look end, each with the picture as it stands.
  void end_passed_ticks(const DisplayState& display);
  void take_keys(Keyboard& keys);

  Captures& captures_;
  RealClock clock_;
  Canvas canvas_;
  std::uint64_t read_ticks_ = 0;  // ticks since the start when the show last read the clock
  std::uint64_t yielded_at_ = 0;  // ticks since the start when the browser last had control
};

}  // namespace sundotte
