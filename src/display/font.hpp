// The 8x8 graphics font and the 8x16 text font, code page 437, converted at build
// time from the console fonts. A byte the fonts lack is a blank glyph.
#pragma once

#include <array>
#include <cstdint>

namespace sundotte {

using Glyph8 = std::array<std::uint8_t, 8>;  // one byte a row, leftmost pixel in the top bit
using Glyph16 = std::array<std::uint8_t, 16>;

const Glyph8& glyph8(std::uint8_t cp437);
const Glyph16& glyph16(std::uint8_t cp437);

}  // namespace sundotte
