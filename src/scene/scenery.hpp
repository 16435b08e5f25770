// The backdrop of the lawn scene: sky, sun or moon, house, grass border, fence, smoke.
#pragma once

#include "frame/show.hpp"

namespace sundotte {

// The sky for the scene kind, its sun (with turning rays) or moon, the horizon band and
// the leaning house, on pages 0 to 7.
void draw_sky_and_house(Show& show);
// The tufts along the foot of the fence, sliding right from page to page.
void draw_grass_border(Show& show);
// The rails and the pickets, the pickets sliding one pixel a page.
void draw_fence(Show& show);
// One puff of smoke on each of pages 0, 1, 2, 4 and 6.
void draw_smoke_puffs(Show& show);

}  // namespace sundotte
