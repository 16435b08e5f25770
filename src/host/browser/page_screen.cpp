#include "host/browser/page_screen.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

#include "host/browser/page_bridge.hpp"
#include "host/realtime/real_time_host.hpp"
#include "host/system/time_of_day.hpp"

namespace sundotte {

void PageScreen::present(const ShownPicture& picture) {
  // Each attribute's colour as the canvas's four bytes (red first in memory) in one word,
  // found once a picture, not once a pixel.
  std::array<std::uint32_t, std::tuple_size_v<decltype(picture.palette)>> colours{};
  for (std::size_t a = 0; a < colours.size(); ++a) {
    const Rgb colour = picture.palette[a];
    colours[a] = std::uint32_t{to_8bit(colour.r)} | std::uint32_t{to_8bit(colour.g)} << 8 |
                 std::uint32_t{to_8bit(colour.b)} << 16 | 0xFF000000u;
  }
  // Every word is written below, so a new size's words are left as they come, not zeroed.
  if (pixel_count_ != picture.pixels.size()) {
    pixel_count_ = picture.pixels.size();
    rgba_.reset(new std::uint32_t[pixel_count_]);
  }
  std::uint32_t* out = rgba_.get();
  for (const std::uint8_t attribute : picture.pixels) *out++ = colours[attribute];
  put_canvas_picture({reinterpret_cast<const std::uint8_t*>(rgba_.get()), pixel_count_ * 4},
                     picture.width, picture.height);
}

void PageScreen::take_keys(Keyboard* keys) {
  while (const std::optional<PageKey> key = next_page_key()) {
    if (keys != nullptr) press(bios_key(key->usage, key->mods), *keys);
  }
}

void PageScreen::sleep_until(std::chrono::steady_clock::time_point until, Keyboard* keys) {
  const auto left = until - std::chrono::steady_clock::now();
  sleep_in_page(std::max(std::chrono::duration<double, std::milli>(left).count(), 0.0));
  take_keys(keys);
}

std::unique_ptr<RunHost> open_page_host(const HostOptions& options, Captures& captures) {
  RealClock clock(start_time_hundredths(options.clock_hundredths));
  return std::make_unique<RealTimeHost>(std::make_unique<PageScreen>(), std::move(clock), captures);
}

}  // namespace sundotte
