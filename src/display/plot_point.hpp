// A single pixel at a point, if the point lies on the screen.
#pragma once

#include "display/display_state.hpp"
#include "display/types.hpp"

namespace sundotte {

// The pen moves to the point even when it lies off the screen and nothing is set.
void plot_point(DisplayState& display, PointArg point, i16 colour);

}  // namespace sundotte
