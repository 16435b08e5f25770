// The parts of a run that a program may leave out: the window and the recordings. The
// program's table holds the hosts it links (the WebAssembly build's only the headless
// one), and the recorders are the code of the library that holds them, or null where the
// program links none; the options the program offers follow from both.
#pragma once

#include "host/capture/captures.hpp"
#include "host/cli/host_option_table.hpp"
#include "host/cli/host_options.hpp"
#include "host/play/host_table.hpp"

namespace sundotte {

struct RunParts {
  HostTable hosts;
  // Adds the recorders the options ask for to the captures.
  void (*add_recorders)(Captures& captures, const HostOptions& options);

  HostParts offered() const { return {links(hosts, HostPart::window), add_recorders != nullptr}; }
};

// The parts this program links: host/native/linked_parts.cpp, or the WebAssembly build's
// host/web/linked_parts.cpp.
extern const RunParts linked_parts;

}  // namespace sundotte
