#pragma once

#include "frame/show.hpp"

namespace sundotte {

// The credit line, the author and the date, brought up and taken away by fades.
void show_credits(Show& show);

}  // namespace sundotte
