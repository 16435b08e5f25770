#pragma once

#include "frame/show.hpp"

namespace sundotte {

// Reads the command tail into the settings; for a /? option shows the help and ends.
void read_settings(Show& show);

}  // namespace sundotte
