// The drawing services of the machine: each forwards to its rule on the display state.
#include "display/blocks.hpp"
#include "display/circle.hpp"
#include "display/draw_string.hpp"
#include "display/flood_fill.hpp"
#include "display/line.hpp"
#include "display/machine.hpp"
#include "display/pattern_fill.hpp"
#include "display/plot_point.hpp"

namespace sundotte {

void Machine::plot_point(PointArg point, i16 colour) {
  sundotte::plot_point(display_, point, colour);
}

void Machine::draw_line(PointArg first, PointArg second, i16 colour, i16 style, LineKind kind) {
  sundotte::draw_line(display_, first, second, colour, style, kind);
}

void Machine::draw_circle(PointArg centre, float radius, i16 colour, std::optional<float> aspect) {
  sundotte::draw_circle(display_, centre, radius, colour, aspect);
}

void Machine::flood_fill(PointArg point, i16 fill, i16 border) {
  sundotte::flood_fill(display_, point, fill, border);
}

void Machine::pattern_fill(PointArg point, std::string_view tile, i16 border,
                           std::optional<std::string_view> background) {
  sundotte::pattern_fill(display_, point, tile, border, background);
}

void Machine::save_block(PointArg first, PointArg second, BlockBuffer& buffer) {
  sundotte::save_block(display_, first, second, buffer);
}

void Machine::put_block(PointArg point, const BlockBuffer& buffer, CombineMode mode) {
  sundotte::put_block(display_, point, buffer, mode);
}

void Machine::draw_string(std::string_view text) {
  sundotte::draw_string(display_, text);
}

void Machine::draw_string(const DrawSteps& steps) {
  sundotte::draw_string(display_, steps);
}

}  // namespace sundotte
