#include "host/browser/virtual_page_host.hpp"

#include "host/browser/page_bridge.hpp"

namespace sundotte {

VirtualPageHost::VirtualPageHost(std::uint32_t start_tick, std::vector<std::uint32_t> keys,
                                 Captures& captures)
    : HeadlessHost(start_tick, std::move(keys), captures), captures_(captures) {}

void VirtualPageHost::wait(const DisplayState& display, Keyboard& keys, Wake wake) {
  canvas_.present_if_changed(display, captures_.elapsed());
  page_tick_ended(captures_.elapsed());
  HeadlessHost::wait(display, keys, wake);
}

void VirtualPageHost::program_ends(const DisplayState& display) {
  canvas_.present(display);
}

}  // namespace sundotte
