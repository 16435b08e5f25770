// Pictures as 8-bit indexed PNG files with a 16-entry palette.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "display/types.hpp"

namespace sundotte {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::span<const std::uint8_t> pixels;  // one palette index 0-15 a pixel, row by row
  std::array<Rgb, 16> palette{};         // 6-bit colours
};

// The PNG file's bytes. Its pHYs chunk gives the pixel aspect of the picture shown at
// 4:3, as a VGA monitor showed it: 320 x 200 pixels are 1.2 times taller than wide.
std::string encode_png(const IndexedImage& image);

}  // namespace sundotte
