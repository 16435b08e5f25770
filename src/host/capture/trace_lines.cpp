/*
 * Joins one event's parts with blanks, leaving no trailing blank when it has no arguments.
 */
#include "host/capture/trace_lines.hpp"

namespace sundotte {

std::string trace_line(std::uint32_t tick, std::string_view kind, std::string_view args) {
  std::string line = std::to_string(tick);
  line += ' ';
  line += kind;
  if (!args.empty()) {
    line += ' ';
    line += args;
  }
  return line;
}

}  // namespace sundotte
