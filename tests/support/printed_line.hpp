// A line printed on the start-up text screen, as the capture side was told it.
#pragma once

#include <cstdint>
#include <string>

namespace sundotte::testing {

struct PrintedLine {
  std::string text;  // code page 437
  std::uint8_t attribute;
  bool line_break;
};

}  // namespace sundotte::testing
