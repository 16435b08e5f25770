#include "host/browser/virtual_page_host.hpp"

#include <cstdio>

#include "host/browser/page_bridge.hpp"
#include "host/trace/cp437_to_utf8.hpp"

namespace sundotte {

VirtualPageHost::VirtualPageHost(std::uint32_t start_tick, std::vector<std::uint32_t> keys,
                                 Captures& captures)
    : HeadlessHost(start_tick, std::move(keys), captures, TerminalOutput(stdout, false)),
      captures_(captures) {}

void VirtualPageHost::wait(const DisplayState& display, Keyboard& keys, Wake wake) {
  canvas_.present_if_changed(display, captures_.elapsed());
  page_tick_ended(captures_.elapsed());
  HeadlessHost::wait(display, keys, wake);
}

void VirtualPageHost::terminal_print(std::string_view cp437, std::uint8_t attribute,
                                     bool line_break) {
  print_in_page(cp437_to_utf8(cp437), attribute, line_break);
}

void VirtualPageHost::program_ends(const DisplayState& display) {
  canvas_.present(display);
}

}  // namespace sundotte
