// The run machinery of the fills: the region of non-border pixels around a point,
// painted stretch by stretch from a first-in-first-out list of pending runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "display/display_state.hpp"
#include "display/types.hpp"

namespace sundotte {

// The pending list lives in free memory. No fill of a 320 x 200 page comes near this
// many runs at once; a fill that keeps spreading without end reaches it and ends with
// the out-of-memory error.
inline constexpr std::size_t pending_run_limit = 1u << 18;

// Paints the pixels x0 to x1 of row y and says whether the stretch spreads, that is,
// goes on the list for the next row.
using PaintStretch = std::function<bool(int y, int x0, int x1)>;

// Nothing is painted when the start lies off the screen or on a border pixel.
void fill_region(Page& page, Point start, std::uint8_t border, const PaintStretch& paint,
                 std::string_view service, std::size_t pending_limit = pending_run_limit);

// A border argument read as a colour: -1 stands for `minus_one`, else the low 8 bits,
// 16-255 counting as 15.
std::uint8_t border_attribute(i16 border, std::uint8_t minus_one);

}  // namespace sundotte
