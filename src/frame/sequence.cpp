// The show from start to end, in its fixed order. It never comes back: the help ends
// the program inside read_settings, everything else ends in the wipe.
#include <array>

#include "frame/clear_all_pages.hpp"
#include "frame/read_settings.hpp"
#include "frame/show.hpp"
#include "intro/show_credits.hpp"
#include "intro/tell_story.hpp"
#include "palette/palette_ramp.hpp"
#include "palette/set_dac_color.hpp"
#include "scene/set_up_scene.hpp"

namespace sundotte {

namespace {

// The start fade dims entries 1 to 15 of the DOS screen together, from grey level 40
// down to black, one level a tick. On the text screen only entries 1 to 5 and 7 show.
constexpr i16 start_fade_top = 40;
constexpr i16 start_fade_step = -1;

constexpr std::array<FadeWrite, 15> start_fade_writes = [] {
  std::array<FadeWrite, 15> writes{};
  for (i16 entry = 1; entry <= 15; ++entry) writes[entry - 1] = {entry, grey_level};
  return writes;
}();

void blacken_entries_0_to_7(Show& show) {
  for (i16 entry = 0; entry <= 7; ++entry) set_dac_color(show, 0, 0, 0, entry);
}

}  // namespace

void run_show(Show& show) {
  read_settings(show);
  palette_ramp(show, start_fade_top, 0, start_fade_step, start_fade_writes);
  clear_all_pages(show);
  show.machine.set_pages(0, 0);
  blacken_entries_0_to_7(show);
  show_credits(show);
  show.machine.clear_page();
  if (show.settings.skip_story != 1) tell_story(show);
  set_up_scene(show);
}

}  // namespace sundotte
