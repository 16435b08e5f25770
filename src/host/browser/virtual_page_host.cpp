#include "host/browser/virtual_page_host.hpp"

#include "display/clock.hpp"
#include "host/browser/page_bridge.hpp"
#include "host/system/time_of_day.hpp"

namespace sundotte {

VirtualPageHost::VirtualPageHost(std::uint32_t start_tick, std::vector<std::uint32_t> keys,
                                 Captures& captures)
    : HeadlessHost(start_tick, std::move(keys), captures) {}

void VirtualPageHost::wait(const DisplayState& display, Keyboard& keys, Wake wake) {
  feed_.show_ran();
  feed_.present_if_changed(display);
  page_tick_ended(ticks_since_start());
  HeadlessHost::wait(display, keys, wake);
}

int VirtualPageHost::program_ends(const DisplayState& display, int status) {
  feed_.show_ran();
  feed_.present(display);
  return status;
}

std::unique_ptr<RunHost> open_virtual_page_host(const HostOptions& options, Captures& captures) {
  const std::uint32_t hundredths = options.clock_hundredths.value_or(local_time_hundredths());
  return std::make_unique<VirtualPageHost>(start_tick(hundredths), options.keys, captures);
}

}  // namespace sundotte
