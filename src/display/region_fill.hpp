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

// The pending list lives in free memory. Fills of a 320 x 200 page hold a few hundred
// runs at once at most, even on pages of noise; a fill that keeps spreading without end
// reaches this many and ends with the out-of-memory error.
inline constexpr std::size_t pending_run_limit = 1u << 18;

// A fill whose stretches spread only when they change a pixel processes at most about
// 20.6 million runs: 128,002 that follow a change, each with a chain of at most 160
// right-hand parts whose right ends grow by two pixels or more. A pattern fill whose
// background rows spread unchanged can instead go round the same stretches for ever
// without its list growing; past this many runs it is stopped as a fill that never ends.
inline constexpr std::size_t processed_run_limit = 1u << 25;

// Paints the pixels x0 to x1 of row y and says whether the stretch spreads, that is,
// goes on the list for the next row.
using PaintStretch = std::function<bool(int y, int x0, int x1)>;

// Nothing is painted when the start lies off the screen or on a border pixel. Gives the
// pixels examined: every stretch found and the extent of every run looked at from it.
std::uint64_t fill_region(Page& page, Point start, std::uint8_t border, const PaintStretch& paint,
                          std::string_view service, std::size_t pending_limit = pending_run_limit);

// A border argument read as a colour: -1 stands for `minus_one`, else the low 8 bits,
// 16-255 counting as 15.
std::uint8_t border_attribute(i16 border, std::uint8_t minus_one);

}  // namespace sundotte
