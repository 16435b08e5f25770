/*
 * Scans a program's host table for the row to play on or a part it needs, and tells the two clocks
 * apart by the headless flag alone.
 */
#include "host/play/host_table.hpp"

#include <algorithm>

namespace sundotte {

const HostRow* chosen_host(HostTable hosts, const HostOptions& options) {
  const auto row =
      std::find_if(hosts.begin(), hosts.end(), [&](const HostRow& r) { return r.chosen(options); });
  // Points into the caller's table, so it is valid only while those rows are.
  return row != hosts.end() ? &*row : nullptr;
}

bool links(HostTable hosts, HostPart part) {
  return std::any_of(hosts.begin(), hosts.end(), [&](const HostRow& r) { return r.part == part; });
}

bool on_virtual_clock(const HostOptions& options) {
  return options.headless;
}

bool in_real_time(const HostOptions& options) {
  return !options.headless;
}

}  // namespace sundotte
