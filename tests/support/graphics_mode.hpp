// A display switched to the graphics mode as the show does it, by its first set_pages:
// page 0 active and shown.
#pragma once

#include "display/display_state.hpp"
#include "display/screen.hpp"

namespace sundotte::test {

inline DisplayState in_graphics_mode() {
  DisplayState display = start_up_display();
  set_pages(display, 0, 0);
  return display;
}

}  // namespace sundotte::test
