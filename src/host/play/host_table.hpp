// The hosts a program can play its show on, one row each, in the order they are tried:
// the first whose `chosen` takes the options plays the show. A new host is its folder
// and a row in the table of each program that links it.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "host/capture/captures.hpp"
#include "host/cli/host_option_table.hpp"
#include "host/cli/host_options.hpp"
#include "host/play/run_host.hpp"

namespace sundotte {

struct HostRow {
  std::string_view name;  // "headless", "window", "page", "virtual page"
  HostPart part;          // what it needs of the program: its options follow from it
  bool (*chosen)(const HostOptions& options);
  // The host for the options, ending its ticks on `captures`; both outlive it.
  std::unique_ptr<RunHost> (*open)(const HostOptions& options, Captures& captures);
};

using HostTable = std::span<const HostRow>;

// The row that plays the show the options ask for; null when the program has none.
const HostRow* chosen_host(HostTable hosts, const HostOptions& options);

// Whether a row of `hosts` needs `part`.
bool links(HostTable hosts, HostPart part);

// The options' two ways to play: headless (the virtual clock, keys by --keys), or in real time.
bool on_virtual_clock(const HostOptions& options);
bool in_real_time(const HostOptions& options);

}  // namespace sundotte
