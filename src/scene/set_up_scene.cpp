// The scene set-up: the scene kind, the title alone on screen, the lawn colours, the
// eight frames drawn back to front, and the animation.
#include "scene/set_up_scene.hpp"

#include <cstdint>

#include "frame/clear_all_pages.hpp"
#include "palette/set_dac_color.hpp"
#include "scene/cycle_frames.hpp"
#include "scene/ghost.hpp"
#include "scene/grass.hpp"
#include "scene/lawnmower.hpp"
#include "scene/lighting.hpp"
#include "scene/scenery.hpp"
#include "scene/title.hpp"

namespace sundotte {

namespace {

constexpr std::int32_t title_seconds = 3;

void write_lawn_ramp(Show& show) {
  for (i16 a = 0; a <= 7; ++a) {
    const Rgb entry = lawn_ramp_entry(show.settings, a);
    set_dac_color(show, entry.r, entry.g, entry.b, a);
  }
}

}  // namespace

void set_up_scene(Show& show) {
  Machine& machine = show.machine;
  machine.clear_page();
  const float time_of_day = machine.timer_seconds();
  settle_scene_kind(show.settings, time_of_day);
  machine.set_pages(0, 0);
  draw_title(show);
  machine.pause_seconds(title_seconds);
  settle_lawn_levels(show.settings);
  write_lawn_ramp(show);
  clear_all_pages(show);
  if (show.settings.skip_story == 1) draw_ghost(show);
  draw_frames(show);
  cycle_frames(show);
}

void draw_frames(Show& show) {
  // Each routine paints over the ones before: this is the depth order.
  draw_sky_and_house(show);
  draw_grass_border(show);
  draw_fence(show);
  draw_far_grass(show);
  draw_lawnmower(show);
  draw_smoke_puffs(show);
  draw_near_grass(show);
  place_ghost(show);
  place_title(show);
}

}  // namespace sundotte
