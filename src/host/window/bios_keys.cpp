#include "host/window/bios_keys.hpp"

#include <algorithm>
#include <array>

namespace sundotte {

namespace {

struct KeyRow {
  SDL_Scancode scancode;
  std::uint8_t scan;
  std::uint8_t normal;  // 0: a key without a character
  std::uint8_t shifted;
};

// The keys of the US keyboard with their scan codes and characters.
constexpr auto key_rows = std::to_array<KeyRow>({
    {SDL_SCANCODE_ESCAPE, 0x01, 27, 27},
    {SDL_SCANCODE_1, 0x02, '1', '!'},
    {SDL_SCANCODE_2, 0x03, '2', '@'},
    {SDL_SCANCODE_3, 0x04, '3', '#'},
    {SDL_SCANCODE_4, 0x05, '4', '$'},
    {SDL_SCANCODE_5, 0x06, '5', '%'},
    {SDL_SCANCODE_6, 0x07, '6', '^'},
    {SDL_SCANCODE_7, 0x08, '7', '&'},
    {SDL_SCANCODE_8, 0x09, '8', '*'},
    {SDL_SCANCODE_9, 0x0A, '9', '('},
    {SDL_SCANCODE_0, 0x0B, '0', ')'},
    {SDL_SCANCODE_MINUS, 0x0C, '-', '_'},
    {SDL_SCANCODE_EQUALS, 0x0D, '=', '+'},
    {SDL_SCANCODE_BACKSPACE, 0x0E, 8, 8},
    {SDL_SCANCODE_TAB, 0x0F, 9, 0},
    {SDL_SCANCODE_Q, 0x10, 'q', 'Q'},
    {SDL_SCANCODE_W, 0x11, 'w', 'W'},
    {SDL_SCANCODE_E, 0x12, 'e', 'E'},
    {SDL_SCANCODE_R, 0x13, 'r', 'R'},
    {SDL_SCANCODE_T, 0x14, 't', 'T'},
    {SDL_SCANCODE_Y, 0x15, 'y', 'Y'},
    {SDL_SCANCODE_U, 0x16, 'u', 'U'},
    {SDL_SCANCODE_I, 0x17, 'i', 'I'},
    {SDL_SCANCODE_O, 0x18, 'o', 'O'},
    {SDL_SCANCODE_P, 0x19, 'p', 'P'},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A, '[', '{'},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, ']', '}'},
    {SDL_SCANCODE_RETURN, 0x1C, 13, 13},
    {SDL_SCANCODE_A, 0x1E, 'a', 'A'},
    {SDL_SCANCODE_S, 0x1F, 's', 'S'},
    {SDL_SCANCODE_D, 0x20, 'd', 'D'},
    {SDL_SCANCODE_F, 0x21, 'f', 'F'},
    {SDL_SCANCODE_G, 0x22, 'g', 'G'},
    {SDL_SCANCODE_H, 0x23, 'h', 'H'},
    {SDL_SCANCODE_J, 0x24, 'j', 'J'},
    {SDL_SCANCODE_K, 0x25, 'k', 'K'},
    {SDL_SCANCODE_L, 0x26, 'l', 'L'},
    {SDL_SCANCODE_SEMICOLON, 0x27, ';', ':'},
    {SDL_SCANCODE_APOSTROPHE, 0x28, '\'', '"'},
    {SDL_SCANCODE_GRAVE, 0x29, '`', '~'},
    {SDL_SCANCODE_BACKSLASH, 0x2B, '\\', '|'},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56, '\\', '|'},
    {SDL_SCANCODE_Z, 0x2C, 'z', 'Z'},
    {SDL_SCANCODE_X, 0x2D, 'x', 'X'},
    {SDL_SCANCODE_C, 0x2E, 'c', 'C'},
    {SDL_SCANCODE_V, 0x2F, 'v', 'V'},
    {SDL_SCANCODE_B, 0x30, 'b', 'B'},
    {SDL_SCANCODE_N, 0x31, 'n', 'N'},
    {SDL_SCANCODE_M, 0x32, 'm', 'M'},
    {SDL_SCANCODE_COMMA, 0x33, ',', '<'},
    {SDL_SCANCODE_PERIOD, 0x34, '.', '>'},
    {SDL_SCANCODE_SLASH, 0x35, '/', '?'},
    {SDL_SCANCODE_SPACE, 0x39, ' ', ' '},
    {SDL_SCANCODE_F1, 0x3B, 0, 0},
    {SDL_SCANCODE_F2, 0x3C, 0, 0},
    {SDL_SCANCODE_F3, 0x3D, 0, 0},
    {SDL_SCANCODE_F4, 0x3E, 0, 0},
    {SDL_SCANCODE_F5, 0x3F, 0, 0},
    {SDL_SCANCODE_F6, 0x40, 0, 0},
    {SDL_SCANCODE_F7, 0x41, 0, 0},
    {SDL_SCANCODE_F8, 0x42, 0, 0},
    {SDL_SCANCODE_F9, 0x43, 0, 0},
    {SDL_SCANCODE_F10, 0x44, 0, 0},
    {SDL_SCANCODE_F11, 0x85, 0, 0},
    {SDL_SCANCODE_F12, 0x86, 0, 0},
    {SDL_SCANCODE_HOME, 0x47, 0, 0},
    {SDL_SCANCODE_UP, 0x48, 0, 0},
    {SDL_SCANCODE_PAGEUP, 0x49, 0, 0},
    {SDL_SCANCODE_LEFT, 0x4B, 0, 0},
    {SDL_SCANCODE_RIGHT, 0x4D, 0, 0},
    {SDL_SCANCODE_END, 0x4F, 0, 0},
    {SDL_SCANCODE_DOWN, 0x50, 0, 0},
    {SDL_SCANCODE_PAGEDOWN, 0x51, 0, 0},
    {SDL_SCANCODE_INSERT, 0x52, 0, 0},
    {SDL_SCANCODE_DELETE, 0x53, 0, 0},
    {SDL_SCANCODE_KP_DIVIDE, 0x35, '/', '/'},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, '*', '*'},
    {SDL_SCANCODE_KP_MINUS, 0x4A, '-', '-'},
    {SDL_SCANCODE_KP_PLUS, 0x4E, '+', '+'},
    {SDL_SCANCODE_KP_ENTER, 0x1C, 13, 13},
});

// The keypad's digit keys: a digit with Num Lock (or Shift without it), otherwise the
// cursor key on the same key.
struct KeypadRow {
  SDL_Scancode scancode;
  std::uint8_t scan;
  std::uint8_t digit;
};

constexpr auto keypad_rows = std::to_array<KeypadRow>({
    {SDL_SCANCODE_KP_7, 0x47, '7'},
    {SDL_SCANCODE_KP_8, 0x48, '8'},
    {SDL_SCANCODE_KP_9, 0x49, '9'},
    {SDL_SCANCODE_KP_4, 0x4B, '4'},
    {SDL_SCANCODE_KP_5, 0x4C, '5'},
    {SDL_SCANCODE_KP_6, 0x4D, '6'},
    {SDL_SCANCODE_KP_1, 0x4F, '1'},
    {SDL_SCANCODE_KP_2, 0x50, '2'},
    {SDL_SCANCODE_KP_3, 0x51, '3'},
    {SDL_SCANCODE_KP_0, 0x52, '0'},
    {SDL_SCANCODE_KP_PERIOD, 0x53, '.'},
});

bool is_letter(std::uint8_t c) {
  return c >= 'a' && c <= 'z';
}

BiosKey with_code(std::uint8_t code, std::uint8_t scan) {
  return {true, code, scan};
}
BiosKey without_code(std::uint8_t scan) {
  return {true, 0, scan};
}

BiosKey main_key(const KeyRow& row, std::uint16_t mods) {
  const bool shift = (mods & KMOD_SHIFT) != 0;
  if (row.normal == 0) return without_code(row.scan);
  // Alt with a character key gives no character, only the key's scan code.
  if ((mods & KMOD_ALT) != 0) return without_code(row.scan);
  if ((mods & KMOD_CTRL) != 0 && is_letter(row.normal)) {
    return with_code(static_cast<std::uint8_t>(row.normal & 0x1F), row.scan);
  }
  if (is_letter(row.normal)) {
    const bool capitals = shift != ((mods & KMOD_CAPS) != 0);
    return with_code(capitals ? row.shifted : row.normal, row.scan);
  }
  const std::uint8_t code = shift ? row.shifted : row.normal;
  return code != 0 ? with_code(code, row.scan) : without_code(row.scan);
}

BiosKey keypad_key(const KeypadRow& row, std::uint16_t mods) {
  const bool digits = ((mods & KMOD_NUM) != 0) != ((mods & KMOD_SHIFT) != 0);
  return digits ? with_code(row.digit, row.scan) : without_code(row.scan);
}

}  // namespace

BiosKey bios_key(SDL_Scancode scancode, std::uint16_t mods) {
  const auto row = std::find_if(key_rows.begin(), key_rows.end(),
                                [&](const KeyRow& r) { return r.scancode == scancode; });
  if (row != key_rows.end()) return main_key(*row, mods);
  const auto pad = std::find_if(keypad_rows.begin(), keypad_rows.end(),
                                [&](const KeypadRow& r) { return r.scancode == scancode; });
  if (pad != keypad_rows.end()) return keypad_key(*pad, mods);
  // Shift, Ctrl, Alt, the lock keys and the keys the PC did not have.
  return {};
}

void press(const BiosKey& key, Keyboard& keys) {
  if (!key.buffered) {
    keys.key_down_without_code();
  } else {
    keys.key_down_with_code(key.code, key.scan);
  }
}

}  // namespace sundotte
