#pragma once

#include "frame/show.hpp"

namespace sundotte {

// Settles the scene, shows the title, draws the eight frames and runs the animation.
[[noreturn]] void set_up_scene(Show& show);

// Draws every element of the scene into the eight pages, from the back to the front;
// the ghost and the title must already be in their blocks.
void draw_frames(Show& show);

}  // namespace sundotte
