// The draw-string language: pen moves, marks, colour, turn, scale and fill, read left
// to right. The pen, its fraction, the colour, the turn and the scale come from the
// display state and stay there for the next call.
#include "display/draw_string.hpp"

#include <cmath>
#include <cstdint>

#include "display/draw_string_reader.hpp"
#include "display/drawing_colour.hpp"
#include "display/flood_fill.hpp"
#include "display/line.hpp"

namespace sundotte {

namespace {

constexpr float degrees_to_radians = 0.01745329238f;
constexpr long double mode_aspect = mode_aspect_256ths / 256.0L;
constexpr int fraction_one = 256;  // the pen fraction counts 256ths of a pixel

// B and N: they wait for the next move, across any other commands.
struct Marks {
  bool blank = false;    // B: move without drawing
  bool no_move = false;  // N: draw, but leave the pen where it was
};

i16 low_16_bits(std::int64_t v) {
  return static_cast<i16>(static_cast<std::uint16_t>(v));
}

// The turn by a whole number of degrees, 0 to 360. The radians, the sine and the
// cosine stay in extended precision; only the three factors are stored as singles.
Turn turn_by(int degrees) {
  const long double theta = degrees * static_cast<long double>(degrees_to_radians);
  const long double sine = std::sin(theta);
  return {static_cast<float>(std::cos(theta)), static_cast<float>(sine / mode_aspect),
          static_cast<float>(-(sine * mode_aspect))};
}

// cos 1, both sines 0 (TA0): every turned step comes out as the move itself, in whole
// pixels.
bool is_no_turn(const Turn& turn) {
  return turn.c == 1.0f && turn.k1 == 0.0f && turn.k2 == 0.0f;
}

// One coordinate of a turned move, in 256ths: the whole pixels by an arithmetic shift,
// the 256ths added to the pen fraction, carrying a pixel when the sum reaches one.
std::int64_t turned_step(long double offset_256ths, int& fraction) {
  const std::int64_t fixed = std::llrint(offset_256ths);  // nearest, ties to even
  std::int64_t whole = fixed >> 8;
  fraction += static_cast<int>(fixed & (fraction_one - 1));
  if (fraction >= fraction_one) {
    fraction -= fraction_one;
    ++whole;
  }
  return whole;
}

// The end of every move: the line unless B, the pen unless N, then the marks are spent.
void finish_move(DisplayState& display, Marks& marks, Point target, int fraction_x,
                 int fraction_y) {
  if (!marks.blank) draw_segment(display, display.pen, target, display.current_drawing_colour);
  if (!marks.no_move) {
    display.pen = target;
    display.fraction_x = fraction_x;
    display.fraction_y = fraction_y;
  }
  marks = {};
}

// A move by offsets: scaled by S / 4 if S is set, then turned if a turn is set.
void move_by(DisplayState& display, Marks& marks, i16 mx, i16 my) {
  if (display.scale != 0) {
    mx = static_cast<i16>(low_16_bits(std::int64_t{mx} * display.scale) / 4);
    my = static_cast<i16>(low_16_bits(std::int64_t{my} * display.scale) / 4);
  }
  const Point pen = display.pen;
  int fraction_x = display.fraction_x;
  int fraction_y = display.fraction_y;
  std::int64_t dx = mx;
  std::int64_t dy = my;
  // The turn by 0 degrees moves by whole pixels and leaves the fractions as they are.
  if (display.turn && !is_no_turn(*display.turn)) {
    const Turn& turn = *display.turn;
    const long double x = mx;
    const long double y = my;
    dx = turned_step((x * turn.c + y * turn.k1) * 256.0L, fraction_x);
    dy = turned_step((y * turn.c + x * turn.k2) * 256.0L, fraction_y);
  }
  finish_move(display, marks, {low_16_bits(pen.x + dx), low_16_bits(pen.y + dy)}, fraction_x,
              fraction_y);
}

// An absolute M: neither scaled nor turned; the fraction starts again at half a pixel.
void move_to(DisplayState& display, Marks& marks, Point target) {
  finish_move(display, marks, target, fraction_one / 2, fraction_one / 2);
}

// The letter moves and their directions, the count taken as a 16-bit integer.
bool letter_move(DisplayState& display, Marks& marks, DrawStringReader& reader, char letter) {
  int ux = 0;
  int uy = 0;
  switch (letter) {
    case 'U':
      uy = -1;
      break;
    case 'D':
      uy = 1;
      break;
    case 'L':
      ux = -1;
      break;
    case 'R':
      ux = 1;
      break;
    case 'E':
      ux = 1, uy = -1;
      break;
    case 'F':
      ux = 1, uy = 1;
      break;
    case 'G':
      ux = -1, uy = 1;
      break;
    case 'H':
      ux = -1, uy = -1;
      break;
    default:
      return false;
  }
  const i16 n = reader.number_follows() ? low_16_bits(reader.number().value) : i16{1};
  move_by(display, marks, low_16_bits(std::int64_t{ux} * n), low_16_bits(std::int64_t{uy} * n));
  return true;
}

void m_command(DisplayState& display, Marks& marks, DrawStringReader& reader) {
  const DrawNumber x = reader.required_number("M needs two numbers");
  reader.comma("M needs a comma between its numbers");
  const DrawNumber y = reader.required_number("M needs two numbers");
  if (x.written_with_sign) {
    move_by(display, marks, low_16_bits(x.value), low_16_bits(y.value));
  } else {
    move_to(display, marks, {low_16_bits(x.value), low_16_bits(y.value)});
  }
}

// C: the low 8 bits, 16 to 255 drawing as 15. Unlike a drawing call's colour, -1 is
// not the default colour here: it is 255, so 15.
void c_command(DisplayState& display, DrawStringReader& reader) {
  const int low_8 = reader.required_number("C needs a number").value & 0xFF;
  display.current_drawing_colour = static_cast<std::uint8_t>(low_8 > 15 ? 15 : low_8);
}

void ta_command(DisplayState& display, DrawStringReader& reader) {
  reader.letter('A', "T must be followed by A");
  const DrawNumber n = reader.required_number("TA needs a number");
  if (n.value < -360 || n.value > 360) reader.fail_at(n.index, "TA takes -360 to 360");
  display.turn = turn_by(n.value < 0 ? n.value + 360 : n.value);
}

void a_command(DisplayState& display, DrawStringReader& reader) {
  const DrawNumber n = reader.required_number("A needs a number");
  if (n.value < 0 || n.value > 3) reader.fail_at(n.index, "A takes 0 to 3");
  display.turn = turn_by(90 * n.value);
}

void s_command(DisplayState& display, DrawStringReader& reader) {
  const DrawNumber n = reader.required_number("S needs a number");
  if (n.value < 1 || n.value > 255) reader.fail_at(n.index, "S takes 1 to 255");
  display.scale = n.value;
}

// P f,b: a flood fill at the pen, which stays where it is with its fraction; nothing at
// all when the pen is off the screen.
void p_command(DisplayState& display, DrawStringReader& reader) {
  const DrawNumber fill = reader.required_number("P needs two colours");
  reader.comma("P needs a comma between its colours");
  const DrawNumber border = reader.required_number("P needs two colours");
  const Point pen = display.pen;
  if (pen.x < 0 || pen.x >= screen_width || pen.y < 0 || pen.y >= screen_height) return;
  const int fraction_x = display.fraction_x;
  const int fraction_y = display.fraction_y;
  flood_fill(display, at(pen.x, pen.y), low_16_bits(fill.value), low_16_bits(border.value));
  display.fraction_x = fraction_x;
  display.fraction_y = fraction_y;
}

}  // namespace

void draw_string(DisplayState& display, std::string_view text) {
  require_graphics(display, "draw_string");
  DrawStringReader reader(text);
  Marks marks;
  while (!reader.at_end()) {
    const DrawCommand command = reader.command();
    ++display.work.commands;
    if (letter_move(display, marks, reader, command.letter)) continue;
    switch (command.letter) {
      case 'M':
        m_command(display, marks, reader);
        break;
      case 'B':
        marks.blank = true;
        break;
      case 'N':
        marks.no_move = true;
        break;
      case 'C':
        c_command(display, reader);
        break;
      case 'T':
        ta_command(display, reader);
        break;
      case 'A':
        a_command(display, reader);
        break;
      case 'S':
        s_command(display, reader);
        break;
      case 'P':
        p_command(display, reader);
        break;
      default:
        reader.fail_at(command.index, "not a command");
    }
  }
}

}  // namespace sundotte
