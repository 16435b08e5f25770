// What the machine tells the run's capture side, the same whatever the host: the
// events of the trace, the text printed on the start-up screen and in the graphics
// mode, the animation's start.
#pragma once

#include <cstdint>
#include <string_view>

#include "display/display_state.hpp"

namespace sundotte {

class CaptureSide {
 public:
  virtual ~CaptureSide() = default;

  // One event of the trace: kind and arguments ("dac", "7 60 0 0"); the tick is the capture side's.
  virtual void event(std::string_view kind, std::string_view args) = 0;

  // Text printed on the start-up text screen (the help), in code page 437, with its attribute.
  virtual void terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) = 0;

  // Text printed in the graphics mode (the credits, the tale), in code page 437, and the
  // clearing of the shown page that takes it away: notices for a host that tells the
  // text in words, never events of the trace.
  virtual void graphics_print(std::string_view cp437) = 0;
  virtual void shown_page_cleared() = 0;

  // The animation begins: the eight pages hold their finished frames. ends_by_time is
  // false when only a key can end it.
  virtual void animation_begins(const DisplayState& display, bool ends_by_time) = 0;
};

}  // namespace sundotte
