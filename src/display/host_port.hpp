// The small port through which the machine reaches its host: where ticks and keys
// come from, and when the shown picture is presented. Only what differs between hosts
// is here; what every host would pass on the same way goes to the capture side.
#pragma once

#include <cstdint>

#include "display/display_state.hpp"
#include "display/keyboard.hpp"

namespace sundotte {

enum class Wake { at_tick, at_tick_or_key_down };

class HostPort {
 public:
  virtual ~HostPort() = default;

  // Ticks since midnight as the clock stands now, 0 to 1,573,039.
  virtual std::uint32_t clock_tick() = 0;

  // Returns once the clock has moved on to another tick, or, with
  // Wake::at_tick_or_key_down, as soon as a key-down arrives. Keys that arrive
  // meanwhile go into the keyboard. A host that shows the picture presents it here.
  virtual void wait(const DisplayState& display, Keyboard& keys, Wake wake) = 0;

  // Takes in whatever key events have arrived, without waiting.
  virtual void pump(const DisplayState& display, Keyboard& keys) = 0;
};

}  // namespace sundotte
