// Flood fill bounded by a border colour, run by run.
#pragma once

#include "display/display_state.hpp"
#include "display/types.hpp"

namespace sundotte {

void flood_fill(DisplayState& display, PointArg point, i16 fill, i16 border);

}  // namespace sundotte
