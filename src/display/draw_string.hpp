// The draw-string language: pen commands interpreted on the active page.
#pragma once

#include <string_view>

#include "display/display_state.hpp"

namespace sundotte {

void draw_string(DisplayState& display, std::string_view text);

}  // namespace sundotte
