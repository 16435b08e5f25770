#include "host/realtime/real_clock.hpp"

#include <utility>

#include "display/clock.hpp"

namespace sundotte {

namespace {

// A tick lasts 65536 / 1193182 seconds: 65,536,000,000 / 1,193,182 microseconds.
constexpr std::uint64_t microseconds_per_65536_seconds = 65'536'000'000;

}  // namespace

std::uint64_t ticks_after(std::chrono::microseconds since_start) {
  if (since_start.count() <= 0) return 0;
  // Exact in 64 bits for half a year of running.
  return static_cast<std::uint64_t>(since_start.count()) * ticks_per_65536_seconds /
         microseconds_per_65536_seconds;
}

std::chrono::microseconds tick_begins(std::uint64_t ticks) {
  const std::uint64_t scaled = ticks * microseconds_per_65536_seconds;
  return std::chrono::microseconds{
      static_cast<std::int64_t>((scaled + ticks_per_65536_seconds - 1) / ticks_per_65536_seconds)};
}

RealClock::RealClock(std::uint32_t hundredths, std::function<Time()> now)
    : now_(std::move(now)), start_(now_()), start_tick_(start_tick(hundredths)) {}

std::uint64_t RealClock::ticks_since_start() const {
  return ticks_after(std::chrono::duration_cast<std::chrono::microseconds>(now_() - start_));
}

std::uint32_t RealClock::tick_of(std::uint64_t ticks) const {
  return static_cast<std::uint32_t>((start_tick_ + ticks) % ticks_per_day);
}

RealClock::Time RealClock::moment_of(std::uint64_t ticks) const {
  return start_ + tick_begins(ticks);
}

}  // namespace sundotte
