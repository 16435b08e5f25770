// The trace lines the show opens with, alike on the test port and in the headless host's
// trace file: the start fade, each tick's wait and then entries 1 to 15 at the tick's
// level, from 40 down to 0; then, at tick 41, the graphics mode, each page made active in
// turn while page 5 is shown, page 0 active and shown, and entries 0 to 7 black.
#pragma once

#include <string>
#include <vector>

namespace sundotte::test {

inline std::vector<std::string> opening_trace() {
  std::vector<std::string> lines;
  for (int level = 40; level >= 0; --level) {
    const std::string tick = std::to_string(41 - level);
    const std::string grey = std::to_string(level);
    for (int entry = 1; entry <= 15; ++entry) {
      lines.push_back(tick + " dac " + std::to_string(entry) + " " + grey + " " + grey + " " +
                      grey);
    }
  }
  lines.push_back("41 mode graphics");
  for (int page = 0; page <= 7; ++page) lines.push_back("41 pages " + std::to_string(page) + " 5");
  lines.push_back("41 pages 0 0");
  for (int entry = 0; entry <= 7; ++entry) {
    lines.push_back("41 dac " + std::to_string(entry) + " 0 0 0");
  }
  return lines;
}

}  // namespace sundotte::test
