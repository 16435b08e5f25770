// The program's icon as the window gives it to the window manager: drawn at build time
// by the program's own display services (tools/icon_gen.cpp), the 64-pixel one of the
// icons the package installs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sundotte {

inline constexpr int window_icon_side = 64;
inline constexpr std::size_t window_icon_pixels = std::size_t{window_icon_side} * window_icon_side;

// A row after the other, each pixel alpha, red, green, blue from the top byte down.
extern const std::array<std::uint32_t, window_icon_pixels> window_icon_argb;

}  // namespace sundotte
