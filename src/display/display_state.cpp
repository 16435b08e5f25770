// The display as the program finds it at start-up, and the attribute tables and DACs
// that setting each screen mode loads.
#include "display/display_state.hpp"

namespace sundotte {
namespace {

int bit(int value, int n) {
  return (value >> n) & 1;
}

}  // namespace

// Attributes 0-5 and 7 show their own entries; 6 shows brown (20); 8-15 the bright
// colours 56-63.
std::array<std::uint8_t, 16> text_attribute_table() {
  return {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
}

// The 64 colours of the text mode: bits 2, 1, 0 give 42 of red, green, blue and bits
// 5, 4, 3 add 21. The attribute table reaches entries 0-63 only; the rest stay black.
std::array<Rgb, 256> text_dac() {
  std::array<Rgb, 256> dac{};
  for (int k = 0; k < 64; ++k) {
    dac[k] = Rgb{static_cast<std::uint8_t>(42 * bit(k, 2) + 21 * bit(k, 5)),
                 static_cast<std::uint8_t>(42 * bit(k, 1) + 21 * bit(k, 4)),
                 static_cast<std::uint8_t>(42 * bit(k, 0) + 21 * bit(k, 3))};
  }
  return dac;
}

// Attributes 0-7 show entries 0-7, attributes 8-15 entries 16-23.
std::array<std::uint8_t, 16> graphics_attribute_table() {
  return {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23};
}

// The 200-line 16-colour DAC: bits 2, 1, 0 give 42 of red, green, blue, bit 4 adds 21
// to all three, bits 3 and 5 change nothing; the dark yellow of entry 6 (and its
// copies) is brown. Entries 64-255 are black.
std::array<Rgb, 256> graphics_dac() {
  std::array<Rgb, 256> dac{};
  for (int k = 0; k < 64; ++k) {
    const int bright = 21 * bit(k, 4);
    Rgb colour{static_cast<std::uint8_t>(42 * bit(k, 2) + bright),
               static_cast<std::uint8_t>(42 * bit(k, 1) + bright),
               static_cast<std::uint8_t>(42 * bit(k, 0) + bright)};
    if ((k & 0x17) == 6) colour.g = 21;
    dac[k] = colour;
  }
  return dac;
}

DisplayState start_up_display() {
  DisplayState display;
  display.mode = ScreenMode::text;
  display.attribute_table = text_attribute_table();
  display.dac = text_dac();
  display.border = 0;
  return display;
}

}  // namespace sundotte
