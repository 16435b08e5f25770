// The clock of the hosts in real time: ticks at 1193182/65536 Hz counted from the moment
// the show starts, which is the first moment of the tick of its time of day.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace sundotte {

// Whole ticks that have passed `since_start`.
std::uint64_t ticks_after(std::chrono::microseconds since_start);

// The first moment at which `ticks` whole ticks have passed.
std::chrono::microseconds tick_begins(std::uint64_t ticks);

class RealClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // Starts now, at the first tick not before `hundredths` since midnight. The time is
  // the steady clock's, or that of `now` (a test's own).
  explicit RealClock(std::uint32_t hundredths,
                     std::function<Time()> now = std::chrono::steady_clock::now);

  Time now() const { return now_(); }

  // Whole ticks since the start.
  std::uint64_t ticks_since_start() const;
  // Ticks since midnight, 0 to 1,573,039, once `ticks` whole ticks since the start have passed.
  std::uint32_t tick_of(std::uint64_t ticks) const;
  // The moment at which `ticks` whole ticks since the start have passed.
  Time moment_of(std::uint64_t ticks) const;

 private:
  std::function<Time()> now_;
  Time start_;
  std::uint32_t start_tick_;
};

}  // namespace sundotte
