// The block-letter title: LE RETOUR over DE LA SUNDOTTE and three dots.
#pragma once

#include <array>

#include "display/types.hpp"
#include "frame/show.hpp"

namespace sundotte {

inline constexpr int title_fill_count = 15;

// The points inside the bottom line's letters where their fills start: D E L A, the
// eight letters of the name, the three dots.
std::array<Point, title_fill_count> title_fill_points();

// Draws the title on page 0 while it is shown, saves its two lines into
// title_top_block and title_bottom_block, and turns DAC entry 7 red.
void draw_title(Show& show);

}  // namespace sundotte
