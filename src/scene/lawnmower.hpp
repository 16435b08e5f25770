// The lawnmower: body, engine, grass bag, handle, and wheels that turn from page to page.
#pragma once

#include "frame/show.hpp"

namespace sundotte {

// Draws the lawnmower into pages 0 to 7 with page 7 shown; leaves the turn at 351 degrees.
void draw_lawnmower(Show& show);

// The body's five draw strings for the page's engine_lift; whatever the lift, they
// leave the pen at (181, 135), from which the body's fills are stepped.
void draw_lawnmower_body(Show& show);

}  // namespace sundotte
