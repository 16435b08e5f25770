// The lawn: rows of blades whose bases shift from page to page by an eighth of their
// spacing, so that the lawn ripples when the pages are shown in turn. Reals stored into
// the 16-bit values are rounded to the nearest integer, halves to even, by the store.
#include "scene/grass.hpp"

#include <cmath>

#include "display/numbers.hpp"
#include "frame/quit_with_wipe.hpp"

namespace sundotte {

namespace {

constexpr i16 far_layers = 3;
constexpr i16 near_passes = 4;
constexpr i16 far_first_row = 0;
constexpr i16 far_last_row = 23;
constexpr i16 near_first_row = 24;
constexpr i16 near_last_row = 55;

constexpr i16 far_start_y = 100;
constexpr float far_start_scale = 1.0f;
constexpr i16 near_start_y = 148;
constexpr float near_start_scale = 3.39999f;  // as a single, a little below 3.4
constexpr i16 row_y_step = 2;
constexpr float row_scale_step = 0.1f;

constexpr i16 last_blade_x = 330;

// The near lawn's first rows have tall blades on the left and short ones on the right
// only; the row after them has specks alone.
constexpr i16 bladeless_row = 28;
constexpr i16 tall_blades_before_x = 95;
constexpr i16 short_blades_after_x = 207;

// The random draws' arguments: any positive value gives the next number.
constexpr float shift_draw = 1.0f;
constexpr float colour_draw = 2.0f;
constexpr float lean_draw = 1.0f;

long double scale_of(const Show& show) {
  return show.row_scale;
}

// A new row: one step further down and nearer, and its random sideways shift.
void start_row(Show& show) {
  show.row_scale = static_cast<float>(scale_of(show) + row_scale_step);
  show.row_y = static_cast<i16>(show.row_y + row_y_step);
  show.row_shift = store_int16(static_cast<long double>(show.machine.next_random(shift_draw)) * 50);
}

// The first blade base of the row on a page: the page's eighth of the spacing, less the shift.
i16 first_blade_x(const Show& show, i16 page) {
  return store_int16(page * scale_of(show) - show.row_shift);
}

// floor(v) stored into a 16-bit value, for the small values of the lawn: the nearest
// integer, one less where that lies above v. (Called for every base x: one library
// call instead of two.)
i16 floor_to_int16(long double v) {
  const long long nearest = std::llrint(v);
  return static_cast<i16>(nearest > v ? nearest - 1 : nearest);
}

void choose_blade_color(Show& show) {
  const long double colour =
      static_cast<long double>(show.machine.next_random(colour_draw)) * 2 + (-1) + scale_of(show);
  show.blade_color = floor_to_int16(colour);
  if (show.blade_color < 0) show.blade_color = 0;
}

// A blade from its base to a tip that leans by the row's shift less a random amount,
// `height` above the base line.
void draw_blade(Show& show, i16 x, long double height) {
  const long double lean =
      static_cast<long double>(show.row_shift) / 10 -
      static_cast<long double>(show.machine.next_random(lean_draw)) * (scale_of(show) + (-1));
  const auto tip_x = static_cast<float>(x + lean);
  const auto tip_y = static_cast<float>(show.row_y - height);
  show.machine.draw_line(at(x, show.row_y), at_reals(tip_x, tip_y), show.blade_color, solid_style,
                         LineKind::line);
}

long double tall_blade(const Show& show) {
  return scale_of(show) * 4;
}
long double short_blade(const Show& show) {
  return scale_of(show);
}

// The key poll at the end of every row, once all eight pages have it.
void end_row(Show& show) {
  if (!show.machine.poll_key().empty()) quit_with_wipe(show);
}

// The row started by start_row, on all eight pages; `blade_at` draws what stands at
// one base x.
template <typename BladeAt>
void draw_row_on_pages(Show& show, BladeAt blade_at) {
  for (i16 page = 0; page <= 7; ++page) {
    show.machine.set_pages(page, page);
    show.blade_step = store_int16(8 * scale_of(show));
    for (i16 x = first_blade_x(show, page); x <= last_blade_x;
         x = static_cast<i16>(x + show.blade_step)) {
      blade_at(x);
    }
  }
}

}  // namespace

void draw_far_grass(Show& show) {
  for (i16 layer = 0; layer < far_layers; ++layer) {
    show.row_y = far_start_y;
    show.row_scale = far_start_scale;
    for (i16 row = far_first_row; row <= far_last_row; ++row) {
      start_row(show);
      draw_row_on_pages(show, [&show](i16 x) {
        choose_blade_color(show);
        draw_blade(show, x, tall_blade(show));
      });
      end_row(show);
    }
  }
}

void draw_near_grass(Show& show) {
  for (i16 pass = 0; pass < near_passes; ++pass) {
    show.row_y = near_start_y;
    show.row_scale = near_start_scale;
    for (i16 row = near_first_row; row <= near_last_row; ++row) {
      start_row(show);
      const i16 speck_colour = store_int16(scale_of(show));
      draw_row_on_pages(show, [&show, row, speck_colour](i16 x) {
        choose_blade_color(show);
        const auto speck_x =
            static_cast<float>(x - static_cast<long double>(show.row_shift) / 5 + 2);
        const auto speck_y = static_cast<float>(show.row_y + 10);
        show.machine.plot_point(at_reals(speck_x, speck_y), speck_colour);
        // Tall blades on the rows above the bladeless one up to a column, and on every row
        // below it all along: two cases, kept apart as they are told.
        // NOLINTNEXTLINE(bugprone-branch-clone)
        if (row < bladeless_row && x < tall_blades_before_x) {
          draw_blade(show, x, tall_blade(show));
        } else if (row < bladeless_row && x > short_blades_after_x) {
          draw_blade(show, x, short_blade(show));
        } else if (row > bladeless_row) {
          draw_blade(show, x, tall_blade(show));
        }
      });
      end_row(show);
    }
  }
}

}  // namespace sundotte
