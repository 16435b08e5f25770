// The end of every show: a comb of black lines, ten pixels apart and falling ten pixels
// to the left, drawn ten times one pixel further right, one pass a tick.
#include "frame/quit_with_wipe.hpp"

#include "palette/wait_tick.hpp"

namespace sundotte {

namespace {

constexpr i16 black = 0;

void black_line(Machine& machine, i16 x1, i16 y1, i16 x2, i16 y2) {
  machine.draw_line(at(x1, y1), at(x2, y2), black, solid_style, LineKind::line);
}

}  // namespace

void quit_with_wipe(Show& show) {
  Machine& machine = show.machine;
  for (i16 pass = 0; pass <= 9; ++pass) {
    wait_tick(show);
    black_line(machine, 0, 0, 0, 200);
    black_line(machine, 319, 0, 319, 200);
    for (i16 x = pass; x <= 350; x = static_cast<i16>(x + 10)) {
      black_line(machine, x, 0, static_cast<i16>(x - 10), 200);
    }
  }
  machine.end_program();
}

}  // namespace sundotte
