// The pixel aspect a PNG's pHYs chunk gives a picture shown at 4:3, as a VGA monitor
// showed it: 320 x 200 pixels are 1.2 times taller than wide.
#pragma once

#include <cstdint>
#include <numeric>

namespace sundotte {

struct PixelsPerUnit {
  std::uint32_t across = 0;
  std::uint32_t down = 0;
};

// A pixel is (3 / height) / (4 / width) times as tall as it is wide.
inline PixelsPerUnit png_pixels_per_unit(int width, int height) {
  const auto across = 3u * static_cast<std::uint32_t>(width);
  const auto down = 4u * static_cast<std::uint32_t>(height);
  const std::uint32_t common = std::gcd(across, down);
  return {across / common, down / common};
}

}  // namespace sundotte
