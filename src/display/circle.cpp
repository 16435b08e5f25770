// Circles and ellipses: one eighth walked with the midpoint rule, mirrored eight ways,
// one axis scaled by a/256.
#include "display/circle.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "display/drawing_colour.hpp"
#include "display/numbers.hpp"
#include "display/point_arg.hpp"
#include "display/program_exit.hpp"

namespace sundotte {

namespace {

// A factor for one axis: a / 256 scales the horizontal offsets when horizontal is set, otherwise
// the vertical ones.
struct Squeeze {
  std::int64_t a;  // in 256ths
  bool horizontal;
};

// a is kept as a 16-bit integer: the low 16 bits of the nearest, halves to even.
std::int64_t nearest_16(long double v) {
  // Only a negative aspect can leave the 16-bit range: -200 gives -51200, which wraps to 14336.
  return static_cast<i16>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(std::llrint(v))));
}

// The factor never stretches for a positive aspect: 2 gives 128 on the horizontal axis, 0.5 gives
// 128 on the vertical.
Squeeze squeeze_for(std::optional<float> aspect) {
  if (!aspect) return {mode_aspect_256ths, false};
  const long double given = *aspect;
  if (given > 1.0L) return {nearest_16(256.0L / given), true};
  return {nearest_16(256.0L * given), false};
}

std::int64_t scale(std::int64_t v, std::int64_t a) {
  // Adding 128 rounds to the nearest: 10 at 213 is 2258 >> 8 = 8.
  return (v * a + 128) >> 8;
}

class CirclePlotter {
 public:
  CirclePlotter(Page& page, Point centre, std::uint8_t attribute)
      : page_(page), cx_(centre.x), cy_(centre.y), attribute_(attribute) {}

  // The four points (cx ± dx, cy ± dy).
  void mirrored(std::int64_t dx, std::int64_t dy) {
    set(cx_ + dx, cy_ + dy);
    set(cx_ - dx, cy_ + dy);
    set(cx_ + dx, cy_ - dy);
    set(cx_ - dx, cy_ - dy);
  }

 private:
  void set(std::int64_t x, std::int64_t y) {
    // Clipping is done on the 64-bit values, before the casts to int, because a huge radius can
    // put points beyond the range of int.
    if (in_clip_window(x, y)) {
      page_.at(static_cast<int>(x), static_cast<int>(y)) = attribute_;
    }
  }

  Page& page_;
  std::int64_t cx_;
  std::int64_t cy_;
  std::uint8_t attribute_;
};

}  // namespace

void draw_circle(DisplayState& display, PointArg centre, float radius, i16 colour,
                 std::optional<float> aspect) {
  require_graphics(display, "draw_circle");
  if (colour < -1) fatal_error("draw_circle: colour " + std::to_string(colour) + " below -1");
  // Written as a negation so that a NaN radius is refused too.
  if (!(radius >= 0.0f)) fatal_error("draw_circle: the radius is negative");
  const long double rounded = round_even(radius);
  if (rounded > std::numeric_limits<std::int32_t>::max()) {
    fatal_error("draw_circle: radius too large");
  }
  const Point c = resolve_point(display, centre);
  const std::uint8_t attribute = use_colour(display, colour);
  const Squeeze squeeze = squeeze_for(aspect);
  CirclePlotter plot(display.active(), c, attribute);

  std::int64_t x = 0;
  std::int64_t y = static_cast<std::int64_t>(rounded);
  // e tells whether the midpoint between the next two candidate pixels is inside the circle
  // (negative) or not. Radius 3 starts at e = -2 and visits (0, 3), (1, 3) and (2, 2).
  std::int64_t e = 1 - y;
  std::uint64_t points = 0;
  for (;;) {
    // Counts eight per step, even where mirrored points coincide or are clipped.
    points += 8;
    if (squeeze.horizontal) {
      plot.mirrored(scale(y, squeeze.a), x);
      plot.mirrored(scale(x, squeeze.a), y);
    } else {
      plot.mirrored(y, scale(x, squeeze.a));
      plot.mirrored(x, scale(y, squeeze.a));
    }
    // Tested after plotting, so radius 0 still draws its centre.
    if (x >= y) break;
    if (e >= 0) {
      // Both updates of e use the old coordinates, so they must come before y and x change.
      e += 2 - 2 * y;
      --y;
    }
    e += 2 * x + 3;
    ++x;
  }
  display.work.pixels += points;
}

}  // namespace sundotte
