// A single pixel at a point, if the point lies on the screen.
#include "display/plot_point.hpp"

#include "display/drawing_colour.hpp"
#include "display/point_arg.hpp"

namespace sundotte {

void plot_point(DisplayState& display, PointArg point, i16 colour) {
  require_graphics(display, "plot_point");
  const Point p = resolve_point(display, point);
  const std::uint8_t attribute = use_colour(display, colour);
  if (in_clip_window(p.x, p.y)) {
    display.active().at(p.x, p.y) = attribute;
  }
}

}  // namespace sundotte
