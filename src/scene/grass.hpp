// The lawn, drawn row by row into the eight pages; a key at the end of a row ends the show.
#pragma once

#include "frame/show.hpp"

namespace sundotte {

// Rows 0 to 23 (base lines y 102 to 148), three layers over each other.
void draw_far_grass(Show& show);
// Rows 24 to 55 (base lines y 150 to 212), four passes, with specks below the blades.
void draw_near_grass(Show& show);

}  // namespace sundotte
