// The run machinery of the fills.
//
// A run is a piece of a row with a direction: processing it looks at the next row in
// that direction and paints every maximal non-border stretch that begins inside the
// run's extent, reaching past its ends as far as non-border pixels go. A stretch that
// spreads goes on the list in the same direction. The parts of a stretch lying more
// than one pixel past the run's ends (the pixels of the stretch outside the run's
// extent) go on the list in the opposite direction, to fill pockets that reach back:
// the left part only when the stretch spreads, the right part always. The runs of one
// stretch are queued in that order: the stretch, its left part, its right part.
#include "display/region_fill.hpp"

#include <deque>
#include <string>

#include "display/program_exit.hpp"

namespace sundotte {

namespace {

struct Run {
  int y;
  int left;
  int right;
  int direction;  // +1 down, -1 up
};

class RegionFill {
 public:
  RegionFill(Page& page, std::uint8_t border, const PaintStretch& paint, std::string_view service,
             std::size_t pending_limit)
      : page_(page),
        border_(border),
        paint_(paint),
        service_(service),
        pending_limit_(pending_limit) {}

  std::uint64_t run_from(Point start) {
    if (start.x < 0 || start.x > clip_right || start.y < 0 || start.y > clip_bottom) return 0;
    if (is_border(start.x, start.y)) return 1;
    const int left = stretch_left(start.x, start.y);
    const int right = stretch_right(start.x, start.y);
    examined_ += static_cast<std::uint64_t>(right - left + 1);
    paint_(start.y, left, right);
    const Run first{start.y, left, right, +1};
    queue(first);
    process({start.y, left, right, -1});
    while (!pending_.empty()) {
      const Run next = pending_.front();
      pending_.pop_front();
      process(next);
    }
    return examined_;
  }

 private:
  bool is_border(int x, int y) const { return page_.at(x, y) == border_; }

  int stretch_left(int x, int y) const {
    while (x > 0 && !is_border(x - 1, y)) --x;
    return x;
  }

  int stretch_right(int x, int y) const {
    while (x < clip_right && !is_border(x + 1, y)) ++x;
    return x;
  }

  void queue(const Run& run) {
    if (pending_.size() >= pending_limit_) {
      fatal_error(std::string(service_) + ": out of memory");
    }
    pending_.push_back(run);
  }

  void process(const Run& run) {
    if (++processed_ > processed_run_limit) {
      fatal_error(std::string(service_) + ": the fill never ends");
    }
    const int y = run.y + run.direction;
    if (y < 0 || y > clip_bottom) return;
    examined_ += static_cast<std::uint64_t>(run.right - run.left + 1);
    int x = run.left;
    while (x <= run.right) {
      if (is_border(x, y)) {
        ++x;
        continue;
      }
      const int left = stretch_left(x, y);
      const int right = stretch_right(x, y);
      examined_ += static_cast<std::uint64_t>(right - left + 1);
      const bool spreads = paint_(y, left, right);
      if (spreads) queue({y, left, right, run.direction});
      if (spreads && left < run.left - 1) queue({y, left, run.left - 1, -run.direction});
      if (right > run.right + 1) queue({y, run.right + 1, right, -run.direction});
      x = right + 2;  // right + 1 is a border pixel or off the screen
    }
  }

  Page& page_;
  std::uint8_t border_;
  const PaintStretch& paint_;
  std::string_view service_;
  std::size_t pending_limit_;
  std::deque<Run> pending_;
  std::size_t processed_ = 0;
  std::uint64_t examined_ = 0;
};

}  // namespace

std::uint64_t fill_region(Page& page, Point start, std::uint8_t border, const PaintStretch& paint,
                          std::string_view service, std::size_t pending_limit) {
  return RegionFill(page, border, paint, service, pending_limit).run_from(start);
}

std::uint8_t border_attribute(i16 border, std::uint8_t minus_one) {
  if (border == default_colour) return minus_one;
  const auto attribute = static_cast<std::uint8_t>(static_cast<std::uint16_t>(border) & 0xFFu);
  return attribute > 15 ? 15 : attribute;
}

}  // namespace sundotte
