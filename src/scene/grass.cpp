// The lawn: rows of blades whose bases shift from page to page by an eighth of their
// spacing, so that the lawn ripples when the pages are shown in turn. Its arithmetic is
// in lawn_reals.hpp.
#include "scene/grass.hpp"

#include "frame/quit_with_wipe.hpp"
#include "scene/lawn_reals.hpp"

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

// A new row: one step further down and nearer, and its random sideways shift.
void start_row(Show& show) {
  show.row_scale = lawn::next_row_scale<LawnReal>(show.row_scale);
  show.row_y = static_cast<i16>(show.row_y + row_y_step);
  show.row_shift = lawn::row_shift<LawnReal>(show.machine.next_random(shift_draw));
}

void choose_blade_color(Show& show) {
  show.blade_color =
      lawn::blade_colour<LawnReal>(show.machine.next_random(colour_draw), show.row_scale);
  if (show.blade_color < 0) show.blade_color = 0;
}

// A blade from its base to a tip that leans by the row's shift less a random amount,
// four times the row's scale above the base line, or once when not `tall`.
void draw_blade(Show& show, i16 x, bool tall) {
  const float tip_x = lawn::blade_tip_x<LawnReal>(
      x, show.row_shift, show.machine.next_random(lean_draw), show.row_scale);
  const float tip_y = lawn::blade_tip_y<LawnReal>(show.row_y, show.row_scale, tall);
  show.machine.draw_line(at(x, show.row_y), at_reals(tip_x, tip_y), show.blade_color, solid_style,
                         LineKind::line);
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
    show.blade_step = lawn::blade_step<LawnReal>(show.row_scale);
    for (i16 x = lawn::first_blade_x<LawnReal>(page, show.row_scale, show.row_shift);
         x <= last_blade_x; x = static_cast<i16>(x + show.blade_step)) {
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
        draw_blade(show, x, true);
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
      const i16 speck_colour = lawn::speck_colour<LawnReal>(show.row_scale);
      draw_row_on_pages(show, [&show, row, speck_colour](i16 x) {
        choose_blade_color(show);
        const float speck_x = lawn::speck_x<LawnReal>(x, show.row_shift);
        const auto speck_y = static_cast<float>(show.row_y + 10);
        show.machine.plot_point(at_reals(speck_x, speck_y), speck_colour);
        // Tall blades on the rows above the bladeless one up to a column, and on every row
        // below it all along: two cases, kept apart as they are told.
        // NOLINTNEXTLINE(bugprone-branch-clone)
        if (row < bladeless_row && x < tall_blades_before_x) {
          draw_blade(show, x, true);
        } else if (row < bladeless_row && x > short_blades_after_x) {
          draw_blade(show, x, false);
        } else if (row > bladeless_row) {
          draw_blade(show, x, true);
        }
      });
      end_row(show);
    }
  }
}

}  // namespace sundotte
