// The parts of a run that a program may leave out: the window and the recordings. Each
// is the code of the library that holds it, or null where the program links none (the
// WebAssembly build has neither); the options the program offers follow from them.
#pragma once

#include <memory>

#include "display/display_state.hpp"
#include "display/host_port.hpp"
#include "host/cli/host_option_table.hpp"
#include "host/cli/host_options.hpp"

namespace sundotte {

class Captures;

// The host with a window, as the run sees it.
class ShowWindow : public HostPort {
 public:
  // The run's end in the window, when one was opened; then the window closes. The status
  // the run ends with.
  virtual int program_ends(const DisplayState& display, int status) = 0;
  // Whether the window was opened (the module loaded, the display found).
  virtual bool opened() const = 0;
};

struct RunParts {
  // The window for the options, ticking on the captures; both outlive it.
  std::unique_ptr<ShowWindow> (*open_window)(const HostOptions& options, Captures& captures);
  // Adds the recorders the options ask for to the captures.
  void (*add_recorders)(Captures& captures, const HostOptions& options);

  HostParts offered() const { return {open_window != nullptr, add_recorders != nullptr}; }
};

// The parts this program links: host/run/linked_parts.cpp, or the WebAssembly build's
// host/web/linked_parts.cpp.
extern const RunParts linked_parts;

}  // namespace sundotte
