// Giving a point to a drawing service: it becomes the pen at once, fraction 128, 128.
#pragma once

#include "display/display_state.hpp"
#include "display/types.hpp"

namespace sundotte {

Point resolve_point(DisplayState& display, PointArg point);

}  // namespace sundotte
