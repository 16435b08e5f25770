// How the program turns reals into integers: nearest, halves to the even neighbour.
#pragma once

#include <cmath>
#include <cstdint>

namespace sundotte {

// The nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline long double round_even(long double v) {
  return std::nearbyint(v);
}

// Storing a real into a 16-bit integer variable. The program never stores a value
// outside the 16-bit range; such a value keeps its low 16 bits.
inline std::int16_t store_int16(long double v) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(std::llrint(v)));
}

// A real given as a point coordinate: rounded as a 32-bit integer, low 16 bits used.
inline std::int16_t point_coordinate(float v) {
  const auto as32 = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::llrint(v)));
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(as32 & 0xFFFFu));
}

// The program's integer part: the greatest whole number not above v, still a real.
inline long double floor_real(long double v) {
  return std::floor(v);
}

}  // namespace sundotte
