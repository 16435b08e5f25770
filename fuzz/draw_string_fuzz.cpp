// Any text as a draw string on a fresh machine in the graphics mode, then a second one
// on the state the first left (pen, fraction, colour, turn, scale): each ends in a
// drawing or in the fatal error, never a crash, a hang or a read outside the pages.
// The input is the first string, a NUL byte, the second.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "display/display_state.hpp"
#include "display/machine.hpp"
#include "display/program_exit.hpp"
#include "fuzz_check.hpp"
#include "support/test_port.hpp"

namespace {

using sundotte::fuzzing::require;

void check_state(const sundotte::DisplayState& display) {
  require(display.mode == sundotte::ScreenMode::graphics, "the mode stays graphics");
  require(display.active_page == 0 && display.visual_page == 0, "the pages stay 0 and 0");
  require(display.fraction_x >= 0 && display.fraction_x < 256, "fraction x is 0 to 255");
  require(display.fraction_y >= 0 && display.fraction_y < 256, "fraction y is 0 to 255");
  require(display.current_drawing_colour <= 15, "the drawing colour is an attribute");
  require(display.scale >= 0 && display.scale <= 255, "the scale is 0 to 255");
  if (display.turn) {
    const sundotte::Turn& turn = *display.turn;
    require(std::isfinite(turn.k1) && std::isfinite(turn.k2), "the turn is finite");
    require(std::fabs(turn.c) <= 1.0f, "the turn's cosine is a cosine");
  }
  const auto& pixels = display.active().pixels;
  require(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p <= 15; }),
          "every pixel is an attribute 0 to 15");
}

// The fatal error's message is one line of printable text, whatever bytes the string had.
void check_fatal(const sundotte::ProgramExit& end) {
  require(end.status == sundotte::exit_fatal, "a malformed string is a fatal error");
  require(!end.message.empty(), "the fatal error says what is wrong");
  require(std::all_of(end.message.begin(), end.message.end(),
                      [](char c) { return c >= 0x20 && c < 0x7F; }),
          "the message is printable ASCII");
}

// Draws the text; false when it ended the program.
bool draw(sundotte::Machine& machine, std::string_view text) {
  try {
    machine.draw_string(text);
  } catch (const sundotte::ProgramExit& end) {
    check_fatal(end);
    return false;
  }
  check_state(machine.display());
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  sundotte::testing::TestPort port;
  sundotte::Machine machine(port);
  machine.set_pages(0, 0);
  if (!draw(machine, input.substr(0, nul))) return 0;
  if (nul != std::string_view::npos) draw(machine, input.substr(nul + 1));
  return 0;
}
