#pragma once

#include "frame/show.hpp"

namespace sundotte {

// The tale, four pages of text brought up line by line, with the ghost beside the second.
void tell_story(Show& show);

}  // namespace sundotte
