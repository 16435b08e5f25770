/*
 * Brings a text line up in two passes over the shared show.level, the first raising one colour
 * component and the second the other two until the entry is white. Only the second pass polls the
 * keyboard and dims the previous line, so line_attr, prev_attr and dim_prev must be set before the
 * call.
 */
#include "palette/line_fades.hpp"

#include "frame/quit_with_wipe.hpp"
#include "palette/colour_form.hpp"
#include "palette/set_dac_color.hpp"
#include "palette/wait_tick.hpp"

namespace sundotte {

namespace {

// A line fade's two colours: the rise to full green or red, then the turn to white.
struct LineFade {
  ColourForm rise;
  ColourForm whiten;
};

constexpr LineFade through_green{{Component::zero, Component::level, Component::zero},
                                 {Component::level, Component::full, Component::level}};
constexpr LineFade through_red{{Component::level, Component::zero, Component::zero},
                               {Component::full, Component::level, Component::level}};

void write(Show& show, i16 entry, ColourForm colour) {
  set_dac_color(show, component_value(colour.red, show.level),
                component_value(colour.green, show.level), component_value(colour.blue, show.level),
                entry);
}

// Unlike a ramp, a line fade writes first and waits after.
void fade_in_line(Show& show, const LineFade& fade) {
  const i16 step = show.settings.text_step;
  // The step must not be 0, or level would never pass 60. With step 4 each pass makes 16 writes,
  // at 0, 4 and so on to 60.
  for (show.level = 0; show.level <= full_level; show.level = static_cast<i16>(show.level + step)) {
    write(show, show.line_attr, fade.rise);
    wait_tick(show);
  }
  for (show.level = 0; show.level <= full_level; show.level = static_cast<i16>(show.level + step)) {
    write(show, show.line_attr, fade.whiten);
    if (!show.machine.poll_key().empty()) quit_with_wipe(show);
    // The previous line runs opposite to the new one: at level 20 its components are 40, at level
    // 60 they are 0.
    if (show.dim_prev > 0) write(show, show.prev_attr, grey_rest);
    wait_tick(show);
  }
}

}  // namespace

void fade_in_green(Show& show) {
  fade_in_line(show, through_green);
}

void fade_in_red(Show& show) {
  fade_in_line(show, through_red);
}

}  // namespace sundotte
