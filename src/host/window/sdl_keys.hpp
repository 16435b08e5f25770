// SDL's key-downs as the keyboard BIOS turns them into keys: SDL's scancodes are the
// keys' USB usages.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "host/keys/bios_keys.hpp"

namespace sundotte {

// The key at `scancode` pressed with SDL's modifiers `mods` (KMOD_SHIFT, KMOD_CTRL,
// KMOD_ALT, KMOD_CAPS, KMOD_NUM).
BiosKey sdl_bios_key(SDL_Scancode scancode, std::uint16_t mods);

}  // namespace sundotte
