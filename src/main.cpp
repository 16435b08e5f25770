// sundotte [HOST OPTIONS] [--] [TAIL WORDS ...]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "display/program_exit.hpp"
#include "host/cli/host_command_line.hpp"
#include "host/run/run.hpp"
#include "host/run/run_parts.hpp"

// Turns the command line and the XSCREENSAVER_WINDOW variable into options, hands them to run and
// returns its status. A ProgramExit ends with its own status, other standard exceptions with 1,
// each after a message on stderr.
int main(int argc, char** argv) {
  try {
    // With argc 0 there is no program name to skip.
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::optional<std::string_view> saver_window;
    if (const char* window = std::getenv("XSCREENSAVER_WINDOW")) saver_window = window;
    return sundotte::run(
        sundotte::read_host_command_line(args, sundotte::linked_parts.offered(), saver_window));
  } catch (const sundotte::ProgramExit& failure) {
    std::fprintf(stderr, "sundotte: %s\n", failure.message.c_str());
    return failure.status;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "sundotte: %s\n", failure.what());
    return 1;
  }
}
