// The host's command line: host options before a bare "--", and the DOS command tail.
#pragma once

#include <span>
#include <string_view>

#include "host/cli/host_option_table.hpp"
#include "host/cli/host_options.hpp"

namespace sundotte {

// Reads the arguments after the program's name. Every argument that starts with "--"
// before a bare "--" is a host option; all others are joined with single blanks into
// the tail, leading blanks removed. Bad host input is a host error, and so is an option
// whose work needs a part the program does not have (`parts`).
HostOptions read_host_command_line(std::span<const std::string_view> args, const HostParts& parts);

}  // namespace sundotte
