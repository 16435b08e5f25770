#pragma once

#include "frame/show.hpp"

namespace sundotte {

// Covers the active page with black diagonal lines and ends the program.
[[noreturn]] void quit_with_wipe(Show& show);

}  // namespace sundotte
