#include "host/browser/browser_host.hpp"

#include <chrono>

#include "host/browser/page_bridge.hpp"
#include "host/system/time_of_day.hpp"

namespace sundotte {

BrowserHost::BrowserHost(std::uint32_t hundredths, Captures& captures)
    : captures_(captures), clock_(hundredths) {}

std::uint32_t BrowserHost::clock_tick() {
  read_ticks_ = clock_.ticks_since_start();
  return clock_.tick_of(read_ticks_);
}

void BrowserHost::wait(const DisplayState& display, Keyboard& keys, Wake wake) {
  const std::uint64_t key_downs = keys.key_downs();
  take_keys(keys);
  end_passed_ticks(display);
  canvas_.present_if_changed(display, ended_);
  // The clock moves on from the tick at which the show last read it.
  const std::uint64_t next = read_ticks_ + 1;
  while (clock_.ticks_since_start() < next) {
    if (wake == Wake::at_tick_or_key_down && keys.key_downs() > key_downs) break;
    const auto left = clock_.moment_of(next) - std::chrono::steady_clock::now();
    sleep_in_page(std::chrono::duration<double, std::milli>(left).count());
    take_keys(keys);
  }
  yielded_at_ = clock_.ticks_since_start();
  end_passed_ticks(display);
  read_ticks_ = yielded_at_;
}

void BrowserHost::pump(const DisplayState& display, Keyboard& keys) {
  end_passed_ticks(display);
  // While the show draws without waiting, the browser paints and takes key-downs once a tick.
  if (ended_ > yielded_at_) {
    canvas_.present_if_changed(display, ended_);
    sleep_in_page(0);
    yielded_at_ = ended_;
  }
  take_keys(keys);
}

int BrowserHost::program_ends(const DisplayState& display, int status) {
  canvas_.present(display);
  return status;
}

void BrowserHost::end_passed_ticks(const DisplayState& display) {
  const std::uint64_t passed = clock_.ticks_since_start();
  for (; ended_ < passed; ++ended_)
    captures_.tick_ends(static_cast<std::uint32_t>(ended_), display);
}

void BrowserHost::take_keys(Keyboard& keys) {
  while (const std::optional<PageKey> key = next_page_key()) {
    press(bios_key(key->usage, key->mods), keys);
  }
}

std::unique_ptr<RunHost> open_browser_host(const HostOptions& options, Captures& captures) {
  return std::make_unique<BrowserHost>(options.clock_hundredths.value_or(local_time_hundredths()),
                                       captures);
}

}  // namespace sundotte
