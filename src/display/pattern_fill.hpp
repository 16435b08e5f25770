// Pattern fill: a flood fill that paints each pixel with a tile's attribute for its
// place on the screen.
#pragma once

#include <optional>
#include <string_view>

#include "display/display_state.hpp"
#include "display/types.hpp"

namespace sundotte {

// The tile is 1 to 255 bytes, read as rows of four (bit planes blue, green, red,
// intensity; the top bit of a byte is the pixel with x mod 8 = 0), anchored to the
// screen. The border -1 is the default drawing colour. The background's first four
// bytes are a tile row whose stretches spread even when painting changes nothing;
// without one that row is four zero bytes.
void pattern_fill(DisplayState& display, PointArg point, std::string_view tile, i16 border,
                  std::optional<std::string_view> background);

}  // namespace sundotte
