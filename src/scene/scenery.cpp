// The backdrop: sky with sun or moon, horizon band and house; the grass border; the
// fence; the smoke puffs. The same element goes on every page, a little moved.
#include "scene/scenery.hpp"

#include <array>
#include <string>
#include <string_view>

#include "display/number_text.hpp"
#include "display/numbers.hpp"
#include "scene/lighting.hpp"

namespace sundotte {

namespace {

void filled_box(Machine& machine, i16 x1, i16 y1, i16 x2, i16 y2, i16 colour) {
  machine.draw_line(at(x1, y1), at(x2, y2), colour, solid_style, LineKind::filled_box);
}

void box_outline(Machine& machine, i16 x1, i16 y1, i16 x2, i16 y2, i16 colour) {
  machine.draw_line(at(x1, y1), at(x2, y2), colour, solid_style, LineKind::box);
}

// Ten rays a page, turned 4 degrees further on each page; page 0 also draws the ray
// for 360 degrees, on top of the one for 0. `start` moves the pen to the
// sun's centre and ends with the turn command whose angle follows.
void draw_rays(Machine& machine, i16 page, std::string_view start) {
  for (i16 c = static_cast<i16>(4 * page); c <= 360; c = static_cast<i16>(c + 36)) {
    machine.draw_string(std::string(start) + number_text(c) + "br10;r5");
  }
}

void draw_day_sky(Machine& machine, i16 page) {
  filled_box(machine, 0, 0, 319, 99, 11);
  machine.draw_circle(at(60, 20), 10.0f, 14);
  machine.flood_fill(at(60, 20), 14, 14);
  // The rays set no colour: they are drawn in the sun's fill colour.
  draw_rays(machine, page, "bm 60,20; ta");
}

// Bands of the lawn ramp, each box covering the lower part of the one before; the
// attribute of row y ends as round(y / divisor) down to row 70.
void draw_banded_sky(Machine& machine, long double divisor) {
  for (i16 d = 0; d <= 70; ++d) {
    filled_box(machine, 0, d, 319, static_cast<i16>(d + 20), store_int16(d / divisor));
  }
}

void draw_night_sky(Machine& machine) {
  draw_banded_sky(machine, 20);
  machine.draw_circle(at(85, 15), 15.0f, 15);
  machine.flood_fill(at(85, 15), 15, 15);
  // A dark disc, a little narrower than tall, over the left of the moon: a crescent.
  machine.draw_circle(at(81, 15), 12.0f, 0, 1.1f);
  machine.flood_fill(at(81, 15), 0, 0);
}

void draw_dawn_sky(Machine& machine, i16 page) {
  draw_banded_sky(machine, 10);
  machine.draw_circle(at(20, 85), 10.0f, 12);
  machine.flood_fill(at(20, 85), 12, 12);
  draw_rays(machine, page, "c7bm 20,85; ta");
}

// By scene kind: the horizon band's colour, the house's outline (drawn turned by the 10
// degrees in effect, so the house leans), its border colour and the fills of the roof
// side, the side wall and the front wall.
struct Backdrop {
  std::string_view outline;
  i16 border;
  i16 horizon;
  std::array<i16, 3> fills;
};
constexpr std::array<Backdrop, 3> backdrops{{
    {"c0;bm 140,99;L20u15E10F10D15R10U15H10L10f10r10", 0, 9, {0, 8, 8}},
    {"c7;bm 140,99;L20u15E10F10D15R10U15H10L10f10r10", 7, 0, {7, 0, 0}},
    {"c8;bm 140,99;L20u15E10F10D15R10U15H10L10f10r10", 8, 2, {2, 3, 3}},
}};

// Each fill point is a step from the one before, the first from the far corner of the
// eaves, where the outline leaves the pen.
constexpr std::array<Point, 3> house_fill_steps{{{-5, -2}, {0, 5}, {-10, 0}}};

void draw_house(Machine& machine, const Backdrop& house) {
  machine.draw_string(house.outline);
  for (std::size_t k = 0; k < house_fill_steps.size(); ++k) {
    machine.flood_fill(step(house_fill_steps[k].x, house_fill_steps[k].y), house.fills[k],
                       house.border);
  }
}

struct SmokePuff {
  i16 page;
  std::string_view outline;
};
// No angle of their own: they are turned by the one the lawnmower leaves.
constexpr std::array<SmokePuff, 5> smoke_puffs{{
    {0, "bm 144,110 ;c8ueefeerddfdghgdghlu"},
    {1, "bm 151,110 ;c15uefeedfdhggdhh"},
    {2, "bm 161,109 ;c8uefdfdhgdhh"},
    {4, "bm 171,110 ;c15uredfhdghh"},
    {6, "bm 187,110 ;c8urdgh"},
}};

}  // namespace

void draw_sky_and_house(Show& show) {
  Machine& machine = show.machine;
  const i16 kind = show.settings.scene_kind;
  for (show.page_counter = 0; show.page_counter <= 7; ++show.page_counter) {
    machine.set_pages(show.page_counter, 7);
    if (kind == scene_day) draw_day_sky(machine, show.page_counter);
    machine.draw_string("ta10");
    if (kind == scene_night) draw_night_sky(machine);
    if (kind == scene_dawn) draw_dawn_sky(machine, show.page_counter);
    machine.draw_string("ta10");
    const Backdrop& backdrop = backdrops[static_cast<std::size_t>(kind)];
    filled_box(machine, 0, 90, 319, 99, backdrop.horizon);
    draw_house(machine, backdrop);
  }
}

void draw_grass_border(Show& show) {
  Machine& machine = show.machine;
  machine.draw_string("ta0");
  // Every tuft is "C6;BM x,97; D4U4ED5U5URD6U6FD4C5D3U7D2ED5U5": its strokes are read
  // once, and drawn after the move to each x (the move leaves no mark pending).
  const DrawSteps tuft("D4U4ED5U5URD6U6FD4C5D3U7D2ED5U5");
  for (show.page_counter = 0; show.page_counter <= 7; ++show.page_counter) {
    machine.set_pages(show.page_counter, 7);
    // Half a pixel a page on average: 0, 0, 1, 2, 2, 2, 3, 4.
    const i16 first_x = store_int16(show.page_counter / 2.0L);
    for (i16 x = first_x; x <= 320; x = static_cast<i16>(x + 4)) {
      machine.draw_string("C6;BM " + number_text(x) + ",97;");
      machine.draw_string(tuft);
    }
  }
}

void draw_fence(Show& show) {
  Machine& machine = show.machine;
  for (show.page_counter = 0; show.page_counter <= 7; ++show.page_counter) {
    machine.set_pages(show.page_counter, show.page_counter);
    // The rails' outlines start and end off the screen: only their top and bottom show.
    filled_box(machine, 0, 69, 320, 72, 8);
    box_outline(machine, -10, 68, 320, 73, 0);
    filled_box(machine, 0, 89, 320, 92, 8);
    box_outline(machine, -10, 88, 320, 93, 0);
    for (i16 x = static_cast<i16>(show.page_counter - 5); x <= 320; x = static_cast<i16>(x + 8)) {
      const auto right = static_cast<i16>(x + 4);
      filled_box(machine, x, 65, right, 105, 8);
      box_outline(machine, x, 65, right, 105, 0);
    }
  }
}

void draw_smoke_puffs(Show& show) {
  Machine& machine = show.machine;
  for (const SmokePuff& puff : smoke_puffs) {
    machine.set_pages(puff.page, 7);
    machine.draw_string(puff.outline);
  }
}

}  // namespace sundotte
