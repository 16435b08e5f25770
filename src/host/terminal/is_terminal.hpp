// Whether an open descriptor is a terminal: what colours and progress lines are shown on.
#pragma once

namespace sundotte {

bool is_terminal(int descriptor);

}  // namespace sundotte
