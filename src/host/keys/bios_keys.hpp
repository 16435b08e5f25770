// Key-downs as the PC's keyboard BIOS turned them into the keyboard buffer: by the key's
// place on a US keyboard, as DOS did without a keyboard driver. A key is named by its
// place too, as its USB keyboard usage, which SDL's scancodes and the browser's key
// codes both follow.
#pragma once

#include <cstdint>

#include "display/keyboard.hpp"

namespace sundotte {

struct KeyMods {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool caps_lock = false;
  bool num_lock = false;
};

struct BiosKey {
  bool buffered = false;  // false: Shift, Ctrl, Alt and the lock keys put nothing
  std::uint8_t code = 0;  // the character code; 0 for a key without one
  std::uint8_t scan = 0;  // the scan code that follows a code 0
  friend bool operator==(const BiosKey&, const BiosKey&) = default;
};

// The key at USB keyboard usage `usage` (4 for A, 44 for Space) pressed with `mods`.
BiosKey bios_key(std::uint16_t usage, KeyMods mods);

// One key-down into the keyboard: it ends a running pause in any case.
void press(const BiosKey& key, Keyboard& keys);

}  // namespace sundotte
