// Lines, box outlines and filled boxes, with the exact line rule and clipping.
#pragma once

#include <cstdint>

#include "display/display_state.hpp"
#include "display/types.hpp"

namespace sundotte {

// draw_line: kind 0 a line, 1 a box outline, 2 a filled box; the pen ends at the second point.
void draw_line(DisplayState& display, PointArg first, PointArg second, i16 colour, i16 style,
               LineKind kind);

// The clipped line between two pixel points in an attribute, on the active page.
// Pen and colours are not touched: callers that move the pen do so themselves.
void draw_segment(DisplayState& display, Point from, Point to, std::uint8_t attribute);

}  // namespace sundotte
