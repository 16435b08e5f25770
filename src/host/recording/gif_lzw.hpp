// The LZW compression of a GIF image's pixels, as the file stores them: sub-blocks of at
// most 255 bytes, each after its length, ending with an empty one.
//
// A pixel may have a second choice: where the picture does not care which of two
// indices a pixel gets (a pixel that did not change may be transparent or its own
// colour), the code string grows with whichever of them the table already knows, and
// each code is the longest string the table holds that fits the pixels. Where a string
// starts at such a pixel, it starts with the index whose string reaches further.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace sundotte {

// How the pixels' keys become indices: key k is stored as first[k], or as second[k] where
// that makes a longer code string; second[k] == first[k] where a pixel has no choice.
struct GifIndexChoices {
  std::array<std::uint8_t, 256> first{};
  std::array<std::uint8_t, 256> second{};
  static GifIndexChoices identity(int min_code_size);  // every key its own index, no choice
};

// `min_code_size` is 2 to 8, every entry of `choices` below 1 << min_code_size (keys that
// never occur map to 0), and `keys` not empty.
std::vector<std::uint8_t> gif_lzw_blocks(std::span<const std::uint8_t> keys,
                                         const GifIndexChoices& choices, int min_code_size);

}  // namespace sundotte
