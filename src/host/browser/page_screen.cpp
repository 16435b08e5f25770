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
  // Each attribute's colour in the canvas's four bytes, once a picture, not once a pixel.
  std::array<std::array<std::uint8_t, 4>, std::tuple_size_v<decltype(picture.palette)>> colours{};
  for (std::size_t a = 0; a < colours.size(); ++a) {
    const Rgb colour = picture.palette[a];
    colours[a] = {to_8bit(colour.r), to_8bit(colour.g), to_8bit(colour.b), 255};
  }
  rgba_.resize(picture.pixels.size() * 4);
  std::uint8_t* out = rgba_.data();
  for (const std::uint8_t attribute : picture.pixels) {
    out = std::copy(colours[attribute].begin(), colours[attribute].end(), out);
  }
  put_canvas_picture(rgba_, picture.width, picture.height);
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
  RealClock clock(options.clock_hundredths.value_or(local_time_hundredths()));
  return std::make_unique<RealTimeHost>(std::make_unique<PageScreen>(), std::move(clock), captures);
}

}  // namespace sundotte
