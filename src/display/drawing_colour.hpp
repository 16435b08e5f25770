// How the drawing services read their colour argument, and their one precondition.
#pragma once

#include <cstdint>
#include <string_view>

#include "display/display_state.hpp"
#include "display/types.hpp"

namespace sundotte {

// -1: the default drawing colour; else the low 8 bits, 16-255 drawing as 15. The
// colour becomes the current drawing colour.
std::uint8_t use_colour(DisplayState& display, i16 colour);

// Drawing on the text screen is a fatal error.
void require_graphics(const DisplayState& display, std::string_view service);

}  // namespace sundotte
