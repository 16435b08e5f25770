// How long a recording holds its last picture, GIF and video alike: a second.
#pragma once

#include <cstdint>

namespace sundotte {

inline constexpr std::uint32_t last_picture_hold_cs = 100;

}  // namespace sundotte
