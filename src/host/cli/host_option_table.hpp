// The one table of host options: name, argument and help line of each. The command
// line reader, --help and the README's table all follow it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sundotte {

// Options whose work needs the window or giflib, which a build may leave out (the
// WebAssembly build has neither): such a build knows them but refuses them, and --help
// leaves them out.
inline constexpr bool window_options_built = SUNDOTTE_WINDOW != 0;
inline constexpr bool gif_options_built = SUNDOTTE_GIF != 0;

struct HostOptionEntry {
  std::string_view name;      // "--clock"
  std::string_view argument;  // what follows "=", as shown to the user; empty: none
  std::string_view help;      // one line, as --help and the README give it
  bool available;             // built into this program
};

std::span<const HostOptionEntry> host_option_table();

// The option as the user writes it: "--clock=HH:MM:SS[.CC]", or "--help".
std::string option_usage(const HostOptionEntry& entry);

// The text of --help: usage line and the options that work in this build.
std::string host_usage();

}  // namespace sundotte
