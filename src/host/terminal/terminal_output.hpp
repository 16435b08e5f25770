// The help screen as it reaches the terminal the command was typed at: UTF-8, and each
// line in its attribute's colour when the output is a terminal.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "host/capture/capture_sink.hpp"

namespace sundotte {

class TerminalOutput : public CaptureSink {
 public:
  // Colours only when `out` is a terminal.
  explicit TerminalOutput(std::FILE* out);
  TerminalOutput(std::FILE* out, bool colour) : out_(out), colour_(colour) {}

  void terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) override;

 private:
  std::FILE* out_;
  bool colour_;
};

// The bytes that terminal_print writes: the text in UTF-8, in the attribute's colour when
// `colour` (none for 7, the terminal's normal colour), then the line break.
std::string terminal_text(std::string_view cp437, std::uint8_t attribute, bool line_break,
                          bool colour);

}  // namespace sundotte
