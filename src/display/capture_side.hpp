// What the machine tells the run's capture side, the same whatever the host: the
// events of the trace, the text printed on the start-up screen, the animation's start.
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

  // The animation begins: the eight pages hold their finished frames. ends_by_time is
  // false when only a key can end it.
  virtual void animation_begins(const DisplayState& display, bool ends_by_time) = 0;
};

}  // namespace sundotte
