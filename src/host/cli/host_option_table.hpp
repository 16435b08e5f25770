// The one table of host options: name, argument, help line and reader of each, and the
// part of the host its work needs. The command line reader, --help, the manual page and
// the README's table all follow it: a new option is a row, and its reader if it is new.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/cli/host_options.hpp"

namespace sundotte {

// What an option's work needs beside the headless host and its pictures. A program may
// leave the window or the recordings out (the WebAssembly build has neither): it knows
// their options but refuses them, and --help leaves them out.
enum class HostPart { always, window, recording };

// The parts a program links.
struct HostParts {
  bool window = false;
  bool recording = false;

  bool has(HostPart part) const;
};

struct HostOptionEntry {
  std::string_view name;      // "--clock"
  std::string_view argument;  // what follows "=", as shown to the user; empty: none
  std::string_view help;      // one line, as --help and the README give it
  HostPart needs;
  bool repeats;  // may be given more than once
  // Takes the value (what follows "=", empty for an option without argument) into
  // `options`; a bad one is a host error that shows `option`, the argument as written.
  void (*read)(HostOptions& options, std::string_view option, std::string_view value);
};

std::span<const HostOptionEntry> host_option_table();

// The option as the user writes it: "--clock=HH:MM:SS[.CC]", or "--help".
std::string option_usage(const HostOptionEntry& entry);

// The text of --help: usage line and the options that work with `parts`.
std::string host_usage(const HostParts& parts);

}  // namespace sundotte
