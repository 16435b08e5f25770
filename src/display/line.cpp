// Lines, box outlines and filled boxes. The stepping rule and the clipping are the
// machine's own, not the textbook ones: a line moves to the next row as soon as the
// true line is a quarter pixel past the middle, and a clipped line is drawn from its
// clipped ends.
#include "display/line.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "display/drawing_colour.hpp"
#include "display/point_arg.hpp"

namespace sundotte {

namespace {

struct End {
  int x;
  int y;
};

// The line pattern: applied from its top bit, one bit a pixel, carried on from one side
// of a box to the next.
class LineStyle {
 public:
  explicit LineStyle(i16 style) : bits_(static_cast<std::uint16_t>(style)) {}
  bool solid() const { return bits_ == 0xFFFFu; }
  bool next() {
    const bool on = (bits_ >> bit_) & 1u;
    bit_ = (bit_ + 15) % 16;
    return on;
  }

 private:
  std::uint16_t bits_;
  int bit_ = 15;
};

int outcode(End p) {
  int code = 0;
  if (p.x < 0) code |= 1;
  if (p.x > clip_right) code |= 2;
  if (p.y < 0) code |= 4;
  if (p.y > clip_bottom) code |= 8;
  return code;
}

// Where the line from `from` to `to` crosses the boundary u = b, in the other coordinate:
// the whole steps q·Δ and the remainder's share rounded by (v + 1) >> 1 (v >> 1 when
// negative), all in integers as the machine computes it.
int cross(int from_u, int from_w, int to_u, int to_w, int b) {
  const std::int64_t d = to_u - from_u;
  const std::int64_t delta = b - from_u;
  const std::int64_t n = to_w - from_w;
  const std::int64_t q = n / d;
  const std::int64_t r = n - q * d;
  const std::int64_t v = (2 * r * delta) / d;
  const std::int64_t a = v >= 0 ? (v + 1) >> 1 : v >> 1;
  return static_cast<int>(from_w + q * delta + a);
}

// Brings both ends into the clip window, E (the first point) first; none when the
// line misses the window.
std::optional<std::pair<End, End>> clip(End e, End s) {
  for (;;) {
    int code_e = outcode(e);
    const int code_s = outcode(s);
    if ((code_e | code_s) == 0) return std::pair{e, s};
    if ((code_e & code_s) != 0) return std::nullopt;
    if (code_e == 0) {
      std::swap(e, s);
      code_e = code_s;
    }
    if (code_e & 1) {
      e = {0, cross(e.x, e.y, s.x, s.y, 0)};
    } else if (code_e & 2) {
      e = {clip_right, cross(e.x, e.y, s.x, s.y, clip_right)};
    } else if (code_e & 4) {
      e = {cross(e.y, e.x, s.y, s.x, 0), 0};
    } else {
      e = {cross(e.y, e.x, s.y, s.x, clip_bottom), clip_bottom};
    }
  }
}

// Sets pixels of one row, x0 <= x1, all inside the window.
void fill_run(Page& page, int y, int x0, int x1, std::uint8_t attribute) {
  auto row = page.pixels.begin() + std::ptrdiff_t{y} * screen_width;
  std::fill(row + x0, row + x1 + 1, attribute);
}

class Plotter {
 public:
  Plotter(Page& page, std::uint8_t attribute, LineStyle& style)
      : page_(page), attribute_(attribute), style_(style), solid_(style.solid()) {}
  void set(int x, int y) {
    if (solid_ || style_.next()) page_.at(x, y) = attribute_;
  }
  // A row of pixels from x0 to x1, in the order they are stepped.
  void run(int y, int x0, int x1) {
    if (solid_) {
      fill_run(page_, y, x0, x1, attribute_);
      return;
    }
    for (int x = x0; x <= x1; ++x) set(x, y);
  }
  // A mostly vertical line of `count` pixels from (x, y), y moving by sy each pixel and
  // x by one where the error term says so: walked as a pointer when every pixel is set.
  void steep(int x, int y, int count, int sy, int dx, int ady) {
    int e = 4 * dx - ady;
    if (!solid_) {
      for (int i = 0; i < count; ++i, y += sy) {
        set(x, y);
        if (e < 0) {
          e += 4 * dx;
        } else {
          e += 4 * (dx - ady);
          ++x;
        }
      }
      return;
    }
    // The step to the right is chosen without a branch (it depends on the error term
    // at every pixel, which no predictor guesses), and the error term's next value is
    // one addition and one choice away: the loop runs at the speed of the stores.
    const std::uint8_t attribute = attribute_;
    std::uint8_t* pixel = &page_.at(x, y);
    const int stride = sy * screen_width;
    for (int i = 0; i < count; ++i, pixel += stride) {
      *pixel = attribute;
      const int right = e >= 0 ? 1 : 0;
      const int e_down = e + 4 * dx;
      const int e_right = e + 4 * (dx - ady);
      e = right ? e_right : e_down;
      pixel += right;
    }
  }

 private:
  Page& page_;
  std::uint8_t attribute_;
  LineStyle& style_;
  bool solid_;  // the program's lines: every pixel set, no pattern to step
};

// The stepping rule between two ends inside the window; gives the pixels stepped.
int step_line(Plotter& plot, End p1, End p2) {
  if (p2.x < p1.x) std::swap(p1, p2);
  const int dx = p2.x - p1.x;
  const int ady = std::abs(p2.y - p1.y);
  const int sy = p2.y < p1.y ? -1 : 1;
  if (ady < dx) {
    // Mostly horizontal: each row's pixels go out as one run.
    int e = 4 * ady - dx;
    int y = p1.y;
    int run_start = p1.x;
    for (int x = p1.x; x <= p2.x; ++x) {
      if (e < 0) {
        e += 4 * ady;
      } else {
        e += 4 * (ady - dx);
        plot.run(y, run_start, x);
        run_start = x + 1;
        y += sy;
      }
    }
    if (run_start <= p2.x) plot.run(y, run_start, p2.x);
    return dx + 1;
  }
  // Mostly vertical, or a column (dx = 0: the error term never moves x).
  plot.steep(p1.x, p1.y, ady + 1, sy, dx, ady);
  return ady + 1;
}

// The pixels stepped: none when the line misses the window.
int clipped_line(Plotter& plot, End e, End s) {
  const auto ends = clip(e, s);
  return ends ? step_line(plot, ends->first, ends->second) : 0;
}

int box_outline(Page& page, End p1, End p2, std::uint8_t attribute, LineStyle& style) {
  Plotter plot(page, attribute, style);
  return clipped_line(plot, {p2.x, p2.y}, {p1.x, p2.y}) +
         clipped_line(plot, {p2.x, p1.y}, {p1.x, p1.y}) +
         clipped_line(plot, {p2.x, p2.y}, {p2.x, p1.y}) +
         clipped_line(plot, {p1.x, p2.y}, {p1.x, p1.y});
}

// The pixels set: the box's part on the screen.
int filled_box(Page& page, End p1, End p2, std::uint8_t attribute) {
  const int left = std::max(std::min(p1.x, p2.x), 0);
  const int right = std::min(std::max(p1.x, p2.x), clip_right);
  const int top = std::max(std::min(p1.y, p2.y), 0);
  const int bottom = std::min(std::max(p1.y, p2.y), clip_bottom);
  if (left > right || top > bottom) return 0;
  const int pixels = (right - left + 1) * (bottom - top + 1);
  if (left == 0 && right == clip_right) {
    // Whole rows lie one after the other: one stretch of memory (the skies, the rails).
    auto first = page.pixels.begin() + std::ptrdiff_t{top} * screen_width;
    std::fill(first, first + std::ptrdiff_t{pixels}, attribute);
    return pixels;
  }
  for (int y = top; y <= bottom; ++y) fill_run(page, y, left, right, attribute);
  return pixels;
}

}  // namespace

void draw_line(DisplayState& display, PointArg first, PointArg second, i16 colour, i16 style,
               LineKind kind) {
  require_graphics(display, "draw_line");
  const Point a = resolve_point(display, first);
  const Point b = resolve_point(display, second);
  const std::uint8_t attribute = use_colour(display, colour);
  const End p1{a.x, a.y};
  const End p2{b.x, b.y};
  LineStyle pattern(style);
  int pixels = 0;
  switch (kind) {
    case LineKind::line: {
      Plotter plot(display.active(), attribute, pattern);
      pixels = clipped_line(plot, p1, p2);
      break;
    }
    case LineKind::box:
      pixels = box_outline(display.active(), p1, p2, attribute, pattern);
      break;
    case LineKind::filled_box:
      pixels = filled_box(display.active(), p1, p2, attribute);
      break;
  }
  display.work.pixels += static_cast<std::uint64_t>(pixels);
}

void draw_segment(DisplayState& display, Point from, Point to, std::uint8_t attribute) {
  LineStyle solid(solid_style);
  Plotter plot(display.active(), attribute, solid);
  display.work.pixels +=
      static_cast<std::uint64_t>(clipped_line(plot, {from.x, from.y}, {to.x, to.y}));
}

}  // namespace sundotte
