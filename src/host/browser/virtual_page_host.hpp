// The web page on the virtual clock of the headless host (the page's virtual=1, for
// tests): the clock moves one tick whenever the show waits, keys come by tick, and the
// canvas shows the picture as each tick ends. The show runs as fast as it can, handing
// control to the browser only often enough that the tab still answers (and can be closed)
// however long the show: what the browser does meanwhile changes nothing of the show.
#pragma once

#include <chrono>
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
  void pump(const DisplayState& display, Keyboard& keys) override;

  // The run has ended: the last picture stays in the canvas.
  int program_ends(const DisplayState& display, int status) override;

 private:
  // Hands control to the browser when the show has worked for a while since it last did.
  void yield_now_and_then();

  PageScreen canvas_;
  ScreenFeed feed_{canvas_};
  std::chrono::steady_clock::time_point yielded_at_ = std::chrono::steady_clock::now();
};

// The page on the virtual clock, at the time of day of `clock` or the browser's, with
// the keys of `keys`.
std::unique_ptr<RunHost> open_virtual_page_host(const HostOptions& options, Captures& captures);

}  // namespace sundotte
