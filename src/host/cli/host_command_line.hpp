// The host's command line: host options before a bare "--", and the DOS command tail.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "host/cli/host_options.hpp"

namespace sundotte {

// Reads the arguments after the program's name. Every argument that starts with "--"
// before a bare "--" is a host option; all others are joined with single blanks into
// the tail, leading blanks removed. Bad host input is a host error.
HostOptions read_host_command_line(std::span<const std::string_view> args);

// "HH:MM:SS" or "HH:MM:SS.CC" as hundredths since midnight; nothing when malformed.
std::optional<std::uint32_t> read_time_of_day(std::string_view text);

}  // namespace sundotte
