// Flood fill: the region around the point, bounded by the border colour, painted in
// the fill colour. A stretch that was already entirely the fill colour does not spread.
#include "display/flood_fill.hpp"

#include <algorithm>

#include "display/drawing_colour.hpp"
#include "display/point_arg.hpp"
#include "display/region_fill.hpp"

namespace sundotte {

void flood_fill(DisplayState& display, PointArg point, i16 fill, i16 border) {
  require_graphics(display, "flood_fill");
  const Point start = resolve_point(display, point);
  const std::uint8_t f = use_colour(display, fill);
  const std::uint8_t b = border_attribute(border, f);
  Page& page = display.active();
  const PaintStretch paint = [&page, f](int y, int x0, int x1) {
    auto first = page.pixels.begin() + std::ptrdiff_t{y} * screen_width + x0;
    auto last = page.pixels.begin() + std::ptrdiff_t{y} * screen_width + x1 + 1;
    const bool changed = std::any_of(first, last, [f](std::uint8_t p) { return p != f; });
    std::fill(first, last, f);
    return changed;
  };
  display.work.pixels += fill_region(page, start, b, paint, "flood_fill");
}

}  // namespace sundotte
