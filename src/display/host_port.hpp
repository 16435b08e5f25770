// The small port through which the machine reaches its host: where ticks and keys
// come from and where the shown picture goes. Every host implements it.
#pragma once

#include <cstdint>
#include <string_view>

#include "display/display_state.hpp"
#include "display/keyboard.hpp"

namespace sundotte {

inline constexpr std::uint32_t ticks_per_day = 1573040;

enum class Wake { at_tick, at_tick_or_key_down };

class HostPort {
 public:
  virtual ~HostPort() = default;

  // Ticks since midnight as the clock stands now, 0 to 1,573,039.
  virtual std::uint32_t clock_tick() = 0;

  // Returns once the clock has moved on to another tick, or, with
  // Wake::at_tick_or_key_down, as soon as a key-down arrives. Keys that arrive
  // meanwhile go into the keyboard. The host presents the shown picture here.
  virtual void wait(const DisplayState& display, Keyboard& keys, Wake wake) = 0;

  // Takes in whatever key events have arrived, without waiting.
  virtual void pump(const DisplayState& display, Keyboard& keys) = 0;

  // One event of the trace: kind and arguments ("dac", "7 60 0 0"); the host adds the tick.
  virtual void event(std::string_view kind, std::string_view args) = 0;

  // Text printed on the start-up text screen (the help), in code page 437, with its attribute.
  virtual void terminal_print(std::string_view cp437, std::uint8_t attribute, bool line_break) = 0;

  // The animation begins: the eight pages hold their finished frames. ends_by_time is
  // false when only a key can end it.
  virtual void animation_begins(const DisplayState& display, bool ends_by_time) = 0;
};

}  // namespace sundotte
