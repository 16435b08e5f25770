/*
 * Runs show.level over a range and turns each level into colours for the given entries, after
 * waiting for a tick. Both intro ramps share this loop and differ only in their ends and the sign
 * of text_step.
 */
#include "palette/palette_ramp.hpp"

#include "palette/set_dac_color.hpp"
#include "palette/wait_tick.hpp"

namespace sundotte {

namespace {

bool within(i16 level, i16 end, i16 step) {
  return step > 0 ? level <= end : level >= end;
}

}  // namespace

void palette_ramp(Show& show, i16 start, i16 end, i16 step, std::span<const FadeWrite> writes) {
  // Level is left one step past the end: 64 after a rise by 4, -4 after a fall.
  for (show.level = start; within(show.level, end, step);
       show.level = static_cast<i16>(show.level + step)) {
    wait_tick(show);
    for (const FadeWrite& write : writes) {
      set_dac_color(show, component_value(write.colour.red, show.level),
                    component_value(write.colour.green, show.level),
                    component_value(write.colour.blue, show.level), write.entry);
    }
  }
}

void ramp_up(Show& show, std::span<const FadeWrite> writes) {
  palette_ramp(show, 0, full_level, show.settings.text_step, writes);
}

void ramp_down(Show& show, std::span<const FadeWrite> writes) {
  palette_ramp(show, full_level, 0, static_cast<i16>(-show.settings.text_step), writes);
}

}  // namespace sundotte
