// A loop of palette writes over a range of levels, one level per tick.
#pragma once

#include <span>

#include "frame/show.hpp"
#include "palette/colour_form.hpp"

namespace sundotte {

// For every level from start to end, both included, by step: wait_tick, then the
// writes in their order. Never polls the keyboard.
void palette_ramp(Show& show, i16 start, i16 end, i16 step, std::span<const FadeWrite> writes);

// The intro's ramps, stepping by text_step: up from black to full, or down from full.
void ramp_up(Show& show, std::span<const FadeWrite> writes);
void ramp_down(Show& show, std::span<const FadeWrite> writes);

}  // namespace sundotte
