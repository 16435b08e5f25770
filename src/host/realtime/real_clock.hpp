// The clock of the window: ticks at 1193182/65536 Hz counted in real time from the
// moment the show starts, which is the first moment of the tick of its time of day.
#pragma once

#include <chrono>
#include <cstdint>

namespace sundotte {

// Whole ticks that have passed `since_start`.
std::uint64_t ticks_after(std::chrono::microseconds since_start);

// The first moment at which `ticks` whole ticks have passed.
std::chrono::microseconds tick_begins(std::uint64_t ticks);

class RealClock {
 public:
  // Starts now, at the first tick not before `hundredths` since midnight.
  explicit RealClock(std::uint32_t hundredths);

  // Whole ticks since the start.
  std::uint64_t ticks_since_start() const;
  // Ticks since midnight, 0 to 1,573,039, once `ticks` whole ticks since the start have passed.
  std::uint32_t tick_of(std::uint64_t ticks) const;
  // The moment at which `ticks` whole ticks since the start have passed.
  std::chrono::steady_clock::time_point moment_of(std::uint64_t ticks) const;

 private:
  std::chrono::steady_clock::time_point start_;
  std::uint32_t start_tick_;
};

}  // namespace sundotte
