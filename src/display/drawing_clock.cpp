#include "display/drawing_clock.hpp"

#include "display/clock.hpp"

namespace sundotte {

std::uint32_t DrawingClock::charge(double period_us) {
  if (!pace_) return 0;
  into_tick_us_ += period_us / *pace_;
  std::uint32_t passed = 0;
  while (into_tick_us_ >= tick_microseconds) {
    into_tick_us_ -= tick_microseconds;
    ++passed;
  }
  return passed;
}

}  // namespace sundotte
