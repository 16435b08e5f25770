// The page as the screen of the real-time host: the canvas, which shows the picture at
// its native size (320 x 200, or 720 x 400 for the text screen) in the colours the
// attributes show (the page scales it to 4:3); the page's key-downs; and sleeps that hand
// control to the browser until the next tick or a key-down.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "host/capture/captures.hpp"
#include "host/cli/host_options.hpp"
#include "host/play/run_host.hpp"
#include "host/realtime/screen.hpp"

namespace sundotte {

class PageScreen : public Screen {
 public:
  void present(const ShownPicture& picture) override;
  void take_keys(Keyboard* keys) override;
  void sleep_until(std::chrono::steady_clock::time_point until, Keyboard* keys) override;
  bool closed() const override { return false; }
  std::string renderer_name() const override { return "canvas"; }

 private:
  // The canvas's RGBA bytes, a pixel a word on this little-endian machine.
  std::unique_ptr<std::uint32_t[]> rgba_;
  std::size_t pixel_count_ = 0;
};

// The page's host in real time, from the time of day of `clock` or the browser's.
std::unique_ptr<RunHost> open_page_host(const HostOptions& options, Captures& captures);

}  // namespace sundotte
