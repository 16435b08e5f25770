// The clock of the program: ticks since midnight at 1193182/65536 Hz, the hundredths
// of the time of day that each tick shows, and the tick at which a time of day begins.
#pragma once

#include <cstdint>

namespace sundotte {

// The length of a tick: 65536 cycles of the 1193182 Hz timer.
inline constexpr double tick_microseconds = 65536.0 * 1e6 / 1193182.0;

// Hundredths since midnight shown at tick n: floor(n * 6553600 / 1193182).
std::uint32_t tick_hundredths(std::uint32_t tick);

// timer_seconds at tick n: the hundredths as seconds, a single.
float tick_seconds(std::uint32_t tick);

// The first tick whose time of day is not before c hundredths since midnight:
// ceil(c * 1193182 / 6553600), modulo the ticks of a day.
std::uint32_t start_tick(std::uint32_t hundredths);

}  // namespace sundotte
