// The host's command line: host options before a bare "--", and the DOS command tail.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "host/cli/host_option_table.hpp"
#include "host/cli/host_options.hpp"

namespace sundotte {

// Reads the arguments after the program's name. Every argument that starts with "--"
// before a bare "--" is a host option; all others are joined with single blanks into
// the tail, leading blanks removed. Bad host input is a host error, and so is an option
// whose work needs a part the program does not have (`parts`).
// A screen saver daemon starts its modules with words of their own: "--window-id ID" is
// --window-id=ID, and before the tail (which never begins with "-") so are
// "-window-id ID", "-root" is --root, and -X, -S N, -T N, -D N, -R N, -V N and -B N are
// the show's /X, /SN... as the settings dialog writes them. `saver_window_env` is
// XSCREENSAVER_WINDOW, the window the daemon hands its module: with --root, or alone,
// the show draws into it; --window-id's window comes first.
HostOptions read_host_command_line(std::span<const std::string_view> args, const HostParts& parts,
                                   std::optional<std::string_view> saver_window_env = {});

}  // namespace sundotte
