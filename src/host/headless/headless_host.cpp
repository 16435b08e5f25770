#include "host/headless/headless_host.hpp"

#include <algorithm>

#include "display/clock.hpp"
#include "host/system/signals.hpp"
#include "host/system/time_of_day.hpp"

namespace sundotte {

namespace {

constexpr std::uint8_t space = 32;

}  // namespace

HeadlessHost::HeadlessHost(std::uint32_t start_tick, std::vector<std::uint32_t> keys,
                           Captures& captures)
    : start_tick_(start_tick % ticks_per_day), keys_(std::move(keys)), captures_(captures) {
  std::sort(keys_.begin(), keys_.end());
}

std::uint32_t HeadlessHost::clock_tick() {
  return static_cast<std::uint32_t>((std::uint64_t{start_tick_} + ticks_) % ticks_per_day);
}

void HeadlessHost::wait(const DisplayState& display, Keyboard& keys, Wake) {
  stop_if_signalled();
  // A key for tick 0 has been waiting since the start.
  deliver_keys(keys);
  // On this clock a key-down comes only as the clock moves, so every wait is one tick.
  captures_.tick_ends(ticks_, display);
  ++ticks_;
  deliver_keys(keys);
}

void HeadlessHost::pump(const DisplayState&, Keyboard& keys) {
  stop_if_signalled();
  deliver_keys(keys);
}

void HeadlessHost::deliver_keys(Keyboard& keys) {
  for (; next_key_ < keys_.size() && keys_[next_key_] <= ticks_; ++next_key_) {
    keys.key_down_with_code(space);
  }
}

std::unique_ptr<RunHost> open_headless_host(const HostOptions& options, Captures& captures) {
  // Ticks since midnight at program start: from --clock, or the local time of day.
  const std::uint32_t hundredths = start_time_hundredths(options.clock_hundredths);
  return std::make_unique<HeadlessHost>(start_tick(hundredths), options.keys, captures);
}

}  // namespace sundotte
