// The time the drawing takes at a chosen pace. The services charge what they cost on
// the period machine; each time the charges pass a tick boundary the clock must move on.
#pragma once

#include <cstdint>
#include <optional>

namespace sundotte {

class DrawingClock {
 public:
  // pace: how many times quicker than the period machine; none: the drawing takes no
  // time at all.
  explicit DrawingClock(std::optional<double> pace) : pace_(pace) {}

  // Adds a charge in microseconds of the period machine; gives the tick boundaries it
  // passed, after which the clock stands that many ticks further on.
  std::uint32_t charge(double period_us);

  // The clock has just moved on by waiting: the drawing starts again at a boundary.
  void tick_began() { into_tick_us_ = 0.0; }

 private:
  std::optional<double> pace_;
  double into_tick_us_ = 0.0;  // time drawn since the last tick boundary, at the pace
};

}  // namespace sundotte
