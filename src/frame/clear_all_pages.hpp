#pragma once

#include "frame/show.hpp"

namespace sundotte {

// Clears pages 0 to 7 while page 5 is shown; leaves page 7 active.
void clear_all_pages(Show& show);

}  // namespace sundotte
