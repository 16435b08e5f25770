// Tick arithmetic in whole numbers, so that every host and test agrees to the tick.
#include "display/clock.hpp"

namespace sundotte {

std::uint32_t tick_hundredths(std::uint32_t tick) {
  return static_cast<std::uint32_t>(std::uint64_t{tick} * hundredths_per_65536_seconds /
                                    ticks_per_65536_seconds);
}

float tick_seconds(std::uint32_t tick) {
  return static_cast<float>(static_cast<double>(tick_hundredths(tick)) / 100.0);
}

std::uint32_t start_tick(std::uint32_t hundredths) {
  const std::uint64_t scaled = std::uint64_t{hundredths} * ticks_per_65536_seconds;
  const std::uint64_t tick =
      (scaled + hundredths_per_65536_seconds - 1) / hundredths_per_65536_seconds;
  return static_cast<std::uint32_t>(tick % ticks_per_day);
}

}  // namespace sundotte
