#pragma once

#include "frame/show.hpp"

namespace sundotte {

// Draws the ghost on page 0, saves it into ghost_block and clears page 0 again.
void draw_ghost(Show& show);
// Cuts the ghost into the eight pages, bobbing from page to page.
void place_ghost(Show& show);
// Cuts the two lines of the title into the eight pages.
void place_title(Show& show);

}  // namespace sundotte
