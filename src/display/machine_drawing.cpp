// The drawing services of the machine: each forwards to its rule on the display state
// and charges what the call cost the period machine.
#include "display/blocks.hpp"
#include "display/circle.hpp"
#include "display/draw_string.hpp"
#include "display/flood_fill.hpp"
#include "display/line.hpp"
#include "display/machine.hpp"
#include "display/pattern_fill.hpp"
#include "display/plot_point.hpp"

namespace sundotte {

namespace {

std::uint64_t block_bytes(const BlockBuffer& buffer) {
  return static_cast<std::uint64_t>(block_layout_bytes(buffer.width, buffer.height));
}

double in_reals(PointArg point) {
  return point.form == PointArg::Form::reals ? period_costs.real_point_us : 0.0;
}

}  // namespace

void Machine::plot_point(PointArg point, i16 colour) {
  sundotte::plot_point(display_, point, colour);
  charge(period_costs.plot_point.call_us + in_reals(point));
}

void Machine::draw_line(PointArg first, PointArg second, i16 colour, i16 style, LineKind kind) {
  const Work before = display_.work;
  sundotte::draw_line(display_, first, second, colour, style, kind);
  const ServiceCost& cost = kind == LineKind::line  ? period_costs.line
                            : kind == LineKind::box ? period_costs.box
                                                    : period_costs.filled_box;
  charge(spent(cost, 0, before) + in_reals(first) + in_reals(second));
}

void Machine::draw_circle(PointArg centre, float radius, i16 colour, std::optional<float> aspect) {
  const Work before = display_.work;
  sundotte::draw_circle(display_, centre, radius, colour, aspect);
  charge(spent(period_costs.circle, 0, before) + in_reals(centre));
}

void Machine::flood_fill(PointArg point, i16 fill, i16 border) {
  const Work before = display_.work;
  sundotte::flood_fill(display_, point, fill, border);
  charge(spent(period_costs.flood_fill, 0, before) + in_reals(point));
}

void Machine::pattern_fill(PointArg point, std::string_view tile, i16 border,
                           std::optional<std::string_view> background) {
  const Work before = display_.work;
  sundotte::pattern_fill(display_, point, tile, border, background);
  charge(spent(period_costs.pattern_fill, 0, before) + in_reals(point));
}

void Machine::save_block(PointArg first, PointArg second, BlockBuffer& buffer) {
  sundotte::save_block(display_, first, second, buffer);
  charge(spent(period_costs.save_block, block_bytes(buffer), display_.work) + in_reals(first) +
         in_reals(second));
}

void Machine::put_block(PointArg point, const BlockBuffer& buffer, CombineMode mode) {
  sundotte::put_block(display_, point, buffer, mode);
  charge(spent(period_costs.put_block, block_bytes(buffer), display_.work) + in_reals(point));
}

void Machine::draw_string(std::string_view text) {
  const Work before = display_.work;
  sundotte::draw_string(display_, text);
  charge(spent(period_costs.draw_string, display_.work.commands - before.commands, before));
}

}  // namespace sundotte
