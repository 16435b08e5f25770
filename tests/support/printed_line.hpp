// A line printed on the start-up text screen, as the capture side was told it.
#pragma once

#include <cstdint>
#include <string>

namespace sundotte::test {

struct PrintedLine {
  std::string text;  // code page 437
  std::uint8_t attribute;
  bool line_break;
};

}  // namespace sundotte::test
