// The web page on the virtual clock of the headless host (the page's virtual=1, for
// tests): the clock moves one tick whenever the show waits, keys come by tick, and the
// canvas shows the picture as each tick ends. The show runs without handing control to
// the browser.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/browser/page_screen.hpp"
#include "host/headless/headless_host.hpp"
#include "host/realtime/screen_feed.hpp"

namespace sundotte {

class VirtualPageHost : public HeadlessHost {
 public:
  VirtualPageHost(std::uint32_t start_tick, std::vector<std::uint32_t> keys, Captures& captures);

  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override;

  // The run has ended: the last picture stays in the canvas.
  int program_ends(const DisplayState& display, int status) override;

 private:
  PageScreen canvas_;
  ScreenFeed feed_{canvas_};
};

// The page on the virtual clock, at the time of day of `clock` or the browser's, with
// the keys of `keys`.
std::unique_ptr<RunHost> open_virtual_page_host(const HostOptions& options, Captures& captures);

}  // namespace sundotte
