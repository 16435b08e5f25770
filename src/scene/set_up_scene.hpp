#pragma once

#include "frame/show.hpp"

namespace sundotte {

// Settles the scene, shows the title, draws the eight frames and runs the animation.
[[noreturn]] void set_up_scene(Show& show);

}  // namespace sundotte
