#include "host/window/sdl_keys.hpp"

#include <gtest/gtest.h>

#include <string>

namespace sundotte {
namespace {

TEST(SdlKeys, KeysGiveTheCharacterOfTheirPlaceOnAUsKeyboardOrCodeZeroAndTheirScan) {
  struct Case {
    SDL_Scancode scancode;
    std::uint16_t mods;
    BiosKey key;
  };
  for (const Case& c : {
           Case{SDL_SCANCODE_SPACE, KMOD_NONE, {true, ' ', 0x39}},
           Case{SDL_SCANCODE_A, KMOD_NONE, {true, 'a', 0x1E}},
           Case{SDL_SCANCODE_A, KMOD_LSHIFT, {true, 'A', 0x1E}},
           Case{SDL_SCANCODE_A, KMOD_CAPS, {true, 'A', 0x1E}},
           Case{SDL_SCANCODE_A, KMOD_CAPS | KMOD_RSHIFT, {true, 'a', 0x1E}},
           Case{SDL_SCANCODE_A, KMOD_LCTRL, {true, 1, 0x1E}},
           Case{SDL_SCANCODE_Q, KMOD_NONE, {true, 'q', 0x10}},
           Case{SDL_SCANCODE_1, KMOD_LSHIFT, {true, '!', 0x02}},
           Case{SDL_SCANCODE_1, KMOD_CAPS, {true, '1', 0x02}},
           Case{SDL_SCANCODE_RETURN, KMOD_NONE, {true, 13, 0x1C}},
           Case{SDL_SCANCODE_ESCAPE, KMOD_NONE, {true, 27, 0x01}},
           Case{SDL_SCANCODE_KP_ENTER, KMOD_NONE, {true, 13, 0x1C}},
           // Keys without a character: code 0, then the scan code.
           Case{SDL_SCANCODE_A, KMOD_LALT, {true, 0, 0x1E}},
           Case{SDL_SCANCODE_F1, KMOD_NONE, {true, 0, 0x3B}},
           Case{SDL_SCANCODE_F12, KMOD_NONE, {true, 0, 0x86}},
           Case{SDL_SCANCODE_UP, KMOD_NONE, {true, 0, 0x48}},
           Case{SDL_SCANCODE_DELETE, KMOD_NONE, {true, 0, 0x53}},
           Case{SDL_SCANCODE_TAB, KMOD_LSHIFT, {true, 0, 0x0F}},
           // The keypad: digits with Num Lock, the cursor keys without.
           Case{SDL_SCANCODE_KP_8, KMOD_NUM, {true, '8', 0x48}},
           Case{SDL_SCANCODE_KP_8, KMOD_NONE, {true, 0, 0x48}},
           Case{SDL_SCANCODE_KP_8, KMOD_LSHIFT, {true, '8', 0x48}},
           // Shift, Ctrl, Alt and the lock keys alone put nothing.
           Case{SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, {}},
           Case{SDL_SCANCODE_RCTRL, KMOD_RCTRL, {}},
           Case{SDL_SCANCODE_LALT, KMOD_LALT, {}},
           Case{SDL_SCANCODE_CAPSLOCK, KMOD_NONE, {}},
           Case{SDL_SCANCODE_NUMLOCKCLEAR, KMOD_NONE, {}},
       }) {
    const BiosKey key = sdl_bios_key(c.scancode, c.mods);
    EXPECT_EQ(key, c.key) << SDL_GetScancodeName(c.scancode) << " with mods " << c.mods << ": "
                          << key.buffered << " " << int{key.code} << " " << int{key.scan};
  }
}

TEST(SdlKeys, EveryKeyDownCountsButOnlyKeysThatPutSomethingFillTheBuffer) {
  Keyboard keys;
  press(sdl_bios_key(SDL_SCANCODE_LALT, KMOD_LALT), keys);
  EXPECT_EQ(keys.key_downs(), 1u);
  EXPECT_TRUE(keys.empty());
  press(sdl_bios_key(SDL_SCANCODE_RIGHT, KMOD_NONE), keys);
  press(sdl_bios_key(SDL_SCANCODE_SPACE, KMOD_NONE), keys);
  EXPECT_EQ(keys.key_downs(), 3u);
  EXPECT_EQ(keys.take(), std::string({'\0', '\x4D'}));
  EXPECT_EQ(keys.take(), " ");
  EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace sundotte
