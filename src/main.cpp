// sundotte [HOST OPTIONS] [--] [TAIL WORDS ...]
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "display/program_exit.hpp"
#include "host/cli/host_command_line.hpp"
#include "host/run/run.hpp"
#include "host/run/run_parts.hpp"

int main(int argc, char** argv) {
  try {
    // With argc 0 both ends of the range are argv itself, so args comes out empty.
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return sundotte::run(sundotte::read_host_command_line(args, sundotte::linked_parts.offered()));
  } catch (const sundotte::ProgramExit& failure) {
    std::fprintf(stderr, "sundotte: %s\n", failure.message.c_str());
    return failure.status;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "sundotte: %s\n", failure.what());
    // Another standard exception carries no exit status of its own, so the program ends with 1; a
    // ProgramExit keeps its status.
    return 1;
  }
}
