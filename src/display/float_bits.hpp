// The bits of a single, read the same way by every compiler this program is built with
// (some standard libraries have no std::bit_cast yet).
#pragma once

#include <cstdint>
#include <cstring>

namespace sundotte {

inline std::uint32_t float_bits(float x) {
  static_assert(sizeof(float) == sizeof(std::uint32_t));
  std::uint32_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

inline float float_of_bits(std::uint32_t bits) {
  float x = 0;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

}  // namespace sundotte
