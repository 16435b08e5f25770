// Ending the run from deep inside: thrown, unwound to the top, turned into the exit status.
#pragma once

#include <string>

namespace sundotte {

struct ProgramExit {
  int status =
      0;  // 0 the show's end, 1 a fatal error of the services, 2 a host error, 128+N a signal
  std::string message;  // printed on stderr when not empty
};

inline constexpr int exit_fatal = 1;
inline constexpr int exit_host_error = 2;

// A fatal run-time error of the display services: its message, status 1.
[[noreturn]] inline void fatal_error(std::string message) {
  throw ProgramExit{exit_fatal, std::move(message)};
}

// A failure of the host (no display, an unwritable file, a bad option): status 2.
[[noreturn]] inline void host_error(std::string message) {
  throw ProgramExit{exit_host_error, std::move(message)};
}

}  // namespace sundotte
