#include "host/browser/virtual_page_host.hpp"

#include "display/clock.hpp"
#include "host/browser/page_bridge.hpp"
#include "host/system/time_of_day.hpp"

namespace sundotte {

namespace {

// Well within the 50 ms after which a browser counts a task as long: between two looks
// the show does at most one tick's drawing, a few milliseconds.
constexpr std::chrono::milliseconds work_between_yields{25};

}  // namespace

VirtualPageHost::VirtualPageHost(std::uint32_t start_tick, std::vector<std::uint32_t> keys,
                                 Captures& captures)
    : HeadlessHost(start_tick, std::move(keys), captures) {}

void VirtualPageHost::wait(const DisplayState& display, Keyboard& keys, Wake wake) {
  feed_.show_ran();
  feed_.present_if_changed(display);
  page_tick_ended(ticks_since_start());
  yield_now_and_then();
  HeadlessHost::wait(display, keys, wake);
}

void VirtualPageHost::pump(const DisplayState& display, Keyboard& keys) {
  yield_now_and_then();
  HeadlessHost::pump(display, keys);
}

void VirtualPageHost::yield_now_and_then() {
  if (std::chrono::steady_clock::now() - yielded_at_ < work_between_yields) return;
  sleep_in_page(0);
  yielded_at_ = std::chrono::steady_clock::now();
}

int VirtualPageHost::program_ends(const DisplayState& display, int status) {
  feed_.show_ran();
  feed_.present(display);
  return status;
}

std::unique_ptr<RunHost> open_virtual_page_host(const HostOptions& options, Captures& captures) {
  const std::uint32_t hundredths = start_time_hundredths(options.clock_hundredths);
  return std::make_unique<VirtualPageHost>(start_tick(hundredths), options.keys, captures);
}

}  // namespace sundotte
