// Any text as a draw string on a fresh machine in the graphics mode, then a second one
// on the state the first left (pen, fraction, colour, turn, scale): each ends in a
// drawing or in the fatal error, never a crash, a hang or a read outside the pages.
// The input is the first string, a NUL byte, the second.
//
// Letters are case-blind and blanks are skipped everywhere, so the same strings with
// every letter's case swapped and a blank after every character must draw the same
// picture and leave the same state, or fail the same way.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "display/display_state.hpp"
#include "display/machine.hpp"
#include "display/program_exit.hpp"
#include "fuzz_check.hpp"
#include "host/capture/captures.hpp"
#include "host/headless/headless_host.hpp"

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

// The same string as the language reads it: letters in the other case, a blank after
// each character.
std::string respelt(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c >= 'a' && c <= 'z') {
      out += static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else {
      out += c;
    }
    out += ' ';
  }
  return out;
}

// What a run leaves that the next drawing call sees.
struct Outcome {
  int strings_drawn = 0;  // before the end, or the fatal error
  sundotte::Point pen;
  int fraction_x = 0;
  int fraction_y = 0;
  std::uint8_t colour = 0;
  int scale = 0;
  std::optional<sundotte::Turn> turn;
  sundotte::Page page;
};

Outcome play(std::string_view first, std::optional<std::string_view> second) {
  sundotte::Captures captures;
  sundotte::HeadlessHost host(0, {}, captures);
  sundotte::Machine machine(host, captures);
  machine.set_pages(0, 0);
  Outcome outcome;
  if (draw(machine, first)) {
    ++outcome.strings_drawn;
    if (second && draw(machine, *second)) ++outcome.strings_drawn;
  }
  const sundotte::DisplayState& display = machine.display();
  outcome.pen = display.pen;
  outcome.fraction_x = display.fraction_x;
  outcome.fraction_y = display.fraction_y;
  outcome.colour = display.current_drawing_colour;
  outcome.scale = display.scale;
  outcome.turn = display.turn;
  outcome.page = display.active();
  return outcome;
}

bool same_turn(const std::optional<sundotte::Turn>& a, const std::optional<sundotte::Turn>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->c == b->c && a->k1 == b->k1 && a->k2 == b->k2);
}

void check_same(const Outcome& a, const Outcome& b) {
  require(a.strings_drawn == b.strings_drawn, "respelt strings end the same way");
  require(a.pen.x == b.pen.x && a.pen.y == b.pen.y && a.fraction_x == b.fraction_x &&
              a.fraction_y == b.fraction_y,
          "respelt strings leave the pen in the same place");
  require(a.colour == b.colour && a.scale == b.scale && same_turn(a.turn, b.turn),
          "respelt strings leave the same colour, scale and turn");
  require(a.page.pixels == b.page.pixels, "respelt strings draw the same picture");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  const std::string_view first = input.substr(0, nul);
  std::optional<std::string_view> second;
  if (nul != std::string_view::npos) second = input.substr(nul + 1);
  const Outcome outcome = play(first, second);
  const std::string first_respelt = respelt(first);
  const std::string second_respelt = second ? respelt(*second) : std::string();
  check_same(outcome, play(first_respelt, second ? std::optional<std::string_view>(second_respelt)
                                                 : std::nullopt));
  return 0;
}
