#include "host/window/sdl_keys.hpp"

namespace sundotte {

BiosKey sdl_bios_key(SDL_Scancode scancode, std::uint16_t mods) {
  const KeyMods key_mods{(mods & KMOD_SHIFT) != 0, (mods & KMOD_CTRL) != 0, (mods & KMOD_ALT) != 0,
                         (mods & KMOD_CAPS) != 0, (mods & KMOD_NUM) != 0};
  return bios_key(static_cast<std::uint16_t>(scancode), key_mods);
}

}  // namespace sundotte
