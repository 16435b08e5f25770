// The story's line fades: the line in line_attr rises through green or red to white,
// while, when dim_prev is above 0, the line in prev_attr dims from white to black.
#pragma once

#include "frame/show.hpp"

namespace sundotte {

void fade_in_green(Show& show);
void fade_in_red(Show& show);

}  // namespace sundotte
