// Key-downs of the window as the PC's keyboard BIOS turned them into the keyboard
// buffer: by the key's place on a US keyboard, as DOS did without a keyboard driver.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "display/keyboard.hpp"

namespace sundotte {

struct BiosKey {
  bool buffered = false;  // false: Shift, Ctrl, Alt and the lock keys put nothing
  std::uint8_t code = 0;  // the character code; 0 for a key without one
  std::uint8_t scan = 0;  // the scan code that follows a code 0
  friend bool operator==(const BiosKey&, const BiosKey&) = default;
};

// The key at `scancode` pressed with the modifiers `mods` (KMOD_SHIFT, KMOD_CTRL,
// KMOD_ALT, KMOD_CAPS, KMOD_NUM).
BiosKey bios_key(SDL_Scancode scancode, std::uint16_t mods);

// One key-down into the keyboard: it ends a running pause in any case.
void press(const BiosKey& key, Keyboard& keys);

}  // namespace sundotte
