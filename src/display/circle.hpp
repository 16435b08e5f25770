// Circles and ellipses: the outline around a centre, squeezed by an aspect.
#pragma once

#include <optional>

#include "display/display_state.hpp"
#include "display/types.hpp"

namespace sundotte {

// Without an aspect, vertical offsets shrink by the mode aspect 213/256; an aspect A
// above 1 shrinks horizontal offsets by 1/A instead, one of 1 or below vertical ones by
// A. The pen stays at the centre. A negative radius or a colour below -1 is fatal.
void draw_circle(DisplayState& display, PointArg centre, float radius, i16 colour,
                 std::optional<float> aspect);

}  // namespace sundotte
