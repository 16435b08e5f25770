#include "host/terminal/terminal_output.hpp"

#include <array>
#include <cstdio>

#include "host/terminal/cp437_to_utf8.hpp"
#include "host/terminal/is_terminal.hpp"

namespace sundotte {

namespace {

// Select Graphic Rendition codes of the sixteen text attributes, in the VGA's order
// (blue, green, cyan, red, magenta, brown, grey, then the bright ones); 0 for grey,
// which the terminal shows in its own normal colour.
constexpr std::array<int, 16> sgr_colour{30, 34, 32, 36, 31, 35, 33, 0,
                                         90, 94, 92, 96, 91, 95, 93, 97};

}  // namespace

TerminalOutput::TerminalOutput(std::FILE* out) : out_(out), colour_(is_terminal(::fileno(out))) {}

void TerminalOutput::terminal_print(std::string_view cp437, std::uint8_t attribute,
                                    bool line_break) {
  std::string text = terminal_text(cp437, attribute, line_break, colour_);
  std::fwrite(text.data(), 1, text.size(), out_);
  if (line_break) std::fflush(out_);
}

std::string terminal_text(std::string_view cp437, std::uint8_t attribute, bool line_break,
                          bool colour) {
  std::string text = cp437_to_utf8(cp437);
  int sgr = sgr_colour[attribute & 0x0F];
  if (colour && sgr != 0 && !text.empty()) {
    text = "\x1b[" + std::to_string(sgr) + "m" + text + "\x1b[0m";
  }
  if (line_break) text += '\n';
  return text;
}

}  // namespace sundotte
