#include "host/keys/bios_keys.hpp"

#include <algorithm>
#include <array>

namespace sundotte {

namespace {

struct KeyRow {
  std::uint16_t usage;
  std::uint8_t scan;
  std::uint8_t normal;  // 0: a key without a character
  std::uint8_t shifted;
};

// The keys of the US keyboard by their usage, with their scan codes and characters.
constexpr auto key_rows = std::to_array<KeyRow>({
    {0x29 /* ESCAPE */, 0x01, 27, 27},
    {0x1E /* 1 */, 0x02, '1', '!'},
    {0x1F /* 2 */, 0x03, '2', '@'},
    {0x20 /* 3 */, 0x04, '3', '#'},
    {0x21 /* 4 */, 0x05, '4', '$'},
    {0x22 /* 5 */, 0x06, '5', '%'},
    {0x23 /* 6 */, 0x07, '6', '^'},
    {0x24 /* 7 */, 0x08, '7', '&'},
    {0x25 /* 8 */, 0x09, '8', '*'},
    {0x26 /* 9 */, 0x0A, '9', '('},
    {0x27 /* 0 */, 0x0B, '0', ')'},
    {0x2D /* MINUS */, 0x0C, '-', '_'},
    {0x2E /* EQUALS */, 0x0D, '=', '+'},
    {0x2A /* BACKSPACE */, 0x0E, 8, 8},
    {0x2B /* TAB */, 0x0F, 9, 0},
    {0x14 /* Q */, 0x10, 'q', 'Q'},
    {0x1A /* W */, 0x11, 'w', 'W'},
    {0x08 /* E */, 0x12, 'e', 'E'},
    {0x15 /* R */, 0x13, 'r', 'R'},
    {0x17 /* T */, 0x14, 't', 'T'},
    {0x1C /* Y */, 0x15, 'y', 'Y'},
    {0x18 /* U */, 0x16, 'u', 'U'},
    {0x0C /* I */, 0x17, 'i', 'I'},
    {0x12 /* O */, 0x18, 'o', 'O'},
    {0x13 /* P */, 0x19, 'p', 'P'},
    {0x2F /* LEFTBRACKET */, 0x1A, '[', '{'},
    {0x30 /* RIGHTBRACKET */, 0x1B, ']', '}'},
    {0x28 /* RETURN */, 0x1C, 13, 13},
    {0x04 /* A */, 0x1E, 'a', 'A'},
    {0x16 /* S */, 0x1F, 's', 'S'},
    {0x07 /* D */, 0x20, 'd', 'D'},
    {0x09 /* F */, 0x21, 'f', 'F'},
    {0x0A /* G */, 0x22, 'g', 'G'},
    {0x0B /* H */, 0x23, 'h', 'H'},
    {0x0D /* J */, 0x24, 'j', 'J'},
    {0x0E /* K */, 0x25, 'k', 'K'},
    {0x0F /* L */, 0x26, 'l', 'L'},
    {0x33 /* SEMICOLON */, 0x27, ';', ':'},
    {0x34 /* APOSTROPHE */, 0x28, '\'', '"'},
    {0x35 /* GRAVE */, 0x29, '`', '~'},
    {0x31 /* BACKSLASH */, 0x2B, '\\', '|'},
    {0x64 /* NONUSBACKSLASH */, 0x56, '\\', '|'},
    {0x1D /* Z */, 0x2C, 'z', 'Z'},
    {0x1B /* X */, 0x2D, 'x', 'X'},
    {0x06 /* C */, 0x2E, 'c', 'C'},
    {0x19 /* V */, 0x2F, 'v', 'V'},
    {0x05 /* B */, 0x30, 'b', 'B'},
    {0x11 /* N */, 0x31, 'n', 'N'},
    {0x10 /* M */, 0x32, 'm', 'M'},
    {0x36 /* COMMA */, 0x33, ',', '<'},
    {0x37 /* PERIOD */, 0x34, '.', '>'},
    {0x38 /* SLASH */, 0x35, '/', '?'},
    {0x2C /* SPACE */, 0x39, ' ', ' '},
    {0x3A /* F1 */, 0x3B, 0, 0},
    {0x3B /* F2 */, 0x3C, 0, 0},
    {0x3C /* F3 */, 0x3D, 0, 0},
    {0x3D /* F4 */, 0x3E, 0, 0},
    {0x3E /* F5 */, 0x3F, 0, 0},
    {0x3F /* F6 */, 0x40, 0, 0},
    {0x40 /* F7 */, 0x41, 0, 0},
    {0x41 /* F8 */, 0x42, 0, 0},
    {0x42 /* F9 */, 0x43, 0, 0},
    {0x43 /* F10 */, 0x44, 0, 0},
    {0x44 /* F11 */, 0x85, 0, 0},
    {0x45 /* F12 */, 0x86, 0, 0},
    {0x4A /* HOME */, 0x47, 0, 0},
    {0x52 /* UP */, 0x48, 0, 0},
    {0x4B /* PAGEUP */, 0x49, 0, 0},
    {0x50 /* LEFT */, 0x4B, 0, 0},
    {0x4F /* RIGHT */, 0x4D, 0, 0},
    {0x4D /* END */, 0x4F, 0, 0},
    {0x51 /* DOWN */, 0x50, 0, 0},
    {0x4E /* PAGEDOWN */, 0x51, 0, 0},
    {0x49 /* INSERT */, 0x52, 0, 0},
    {0x4C /* DELETE */, 0x53, 0, 0},
    {0x54 /* KP_DIVIDE */, 0x35, '/', '/'},
    {0x55 /* KP_MULTIPLY */, 0x37, '*', '*'},
    {0x56 /* KP_MINUS */, 0x4A, '-', '-'},
    {0x57 /* KP_PLUS */, 0x4E, '+', '+'},
    {0x58 /* KP_ENTER */, 0x1C, 13, 13},
});

// The keypad's digit keys: a digit with Num Lock (or Shift without it), otherwise the
// cursor key on the same key.
struct KeypadRow {
  std::uint16_t usage;
  std::uint8_t scan;
  std::uint8_t digit;
};

constexpr auto keypad_rows = std::to_array<KeypadRow>({
    {0x5F /* KP_7 */, 0x47, '7'},
    {0x60 /* KP_8 */, 0x48, '8'},
    {0x61 /* KP_9 */, 0x49, '9'},
    {0x5C /* KP_4 */, 0x4B, '4'},
    {0x5D /* KP_5 */, 0x4C, '5'},
    {0x5E /* KP_6 */, 0x4D, '6'},
    {0x59 /* KP_1 */, 0x4F, '1'},
    {0x5A /* KP_2 */, 0x50, '2'},
    {0x5B /* KP_3 */, 0x51, '3'},
    {0x62 /* KP_0 */, 0x52, '0'},
    {0x63 /* KP_PERIOD */, 0x53, '.'},
});

bool is_letter(std::uint8_t c) {
  return c >= 'a' && c <= 'z';
}

BiosKey with_code(std::uint8_t code, std::uint8_t scan) {
  return {true, code, scan};
}
BiosKey scan_code_only(std::uint8_t scan) {
  return {true, 0, scan};
}

BiosKey main_key(const KeyRow& row, KeyMods mods) {
  const bool shift = mods.shift;
  if (row.normal == 0) return scan_code_only(row.scan);
  // Alt with a character key gives no character, only the key's scan code.
  if (mods.alt) return scan_code_only(row.scan);
  if (mods.ctrl && is_letter(row.normal)) {
    return with_code(static_cast<std::uint8_t>(row.normal & 0x1F), row.scan);
  }
  if (is_letter(row.normal)) {
    const bool capitals = shift != mods.caps_lock;
    return with_code(capitals ? row.shifted : row.normal, row.scan);
  }
  const std::uint8_t code = shift ? row.shifted : row.normal;
  return code != 0 ? with_code(code, row.scan) : scan_code_only(row.scan);
}

BiosKey keypad_key(const KeypadRow& row, KeyMods mods) {
  const bool digits = mods.num_lock != mods.shift;
  return digits ? with_code(row.digit, row.scan) : scan_code_only(row.scan);
}

}  // namespace

BiosKey bios_key(std::uint16_t usage, KeyMods mods) {
  const auto row = std::find_if(key_rows.begin(), key_rows.end(),
                                [&](const KeyRow& r) { return r.usage == usage; });
  if (row != key_rows.end()) return main_key(*row, mods);
  const auto pad = std::find_if(keypad_rows.begin(), keypad_rows.end(),
                                [&](const KeypadRow& r) { return r.usage == usage; });
  if (pad != keypad_rows.end()) return keypad_key(*pad, mods);
  // Shift, Ctrl, Alt, the lock keys and the keys the PC did not have.
  return {};
}

void press(const BiosKey& key, Keyboard& keys) {
  if (!key.buffered) {
    keys.key_down_unbuffered();
  } else {
    keys.key_down_with_code(key.code, key.scan);
  }
}

}  // namespace sundotte
