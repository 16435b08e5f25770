// The clock of the program: ticks since midnight at 1193182/65536 Hz, the hundredths
// of the time of day that each tick shows, and the tick at which a time of day begins.
#pragma once

#include <cstdint>

namespace sundotte {

// The timer's rate, 1193182/65536 Hz: this many ticks every 65,536 seconds.
inline constexpr std::uint64_t ticks_per_65536_seconds = 1'193'182;
// Hundredths of a second in 65,536 seconds.
inline constexpr std::uint64_t hundredths_per_65536_seconds = 6'553'600;
// A day has 1,573,040 ticks; after tick 1,573,039 comes tick 0.
inline constexpr std::uint32_t ticks_per_day = 1'573'040;
// The length of a tick in microseconds: 65536 seconds over the ticks in them.
inline constexpr double tick_microseconds = 65536.0 * 1e6 / ticks_per_65536_seconds;

// Hundredths since midnight shown at tick n: floor(n * 6553600 / 1193182).
std::uint32_t tick_hundredths(std::uint32_t tick);

// timer_seconds at tick n: the hundredths as seconds, a single.
float tick_seconds(std::uint32_t tick);

// The first tick whose time of day is not before c hundredths since midnight:
// ceil(c * 1193182 / 6553600), modulo the ticks of a day.
std::uint32_t start_tick(std::uint32_t hundredths);

}  // namespace sundotte
