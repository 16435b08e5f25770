// The lawn's real arithmetic, for a real type `Real`: extended (long double) as the show
// computes it. In the WebAssembly build extended is a 128-bit float done in software,
// which took two thirds of the lawn's time there, so that build computes in double:
// tools/lawn_reals_check.cpp runs each of these for every value it can be given, in
// both types, and finds the same results, or for the blade tips the same pixels.
#pragma once

#include <cmath>
#include <cstdint>

#include "display/types.hpp"

namespace sundotte {

#if defined(__EMSCRIPTEN__)
using LawnReal = double;
#else
using LawnReal = long double;
#endif

namespace lawn {

// A real stored into a 16-bit value: the nearest integer, halves to even, low 16 bits.
template <typename Real>
i16 store_int16(Real v) {
  return static_cast<i16>(static_cast<std::uint16_t>(std::llrint(v)));
}

// floor(v) stored into a 16-bit value, for the small values of the lawn: the nearest
// integer, one less where that lies above v (one library call instead of two).
template <typename Real>
i16 floor_to_int16(Real v) {
  const long long nearest = std::llrint(v);
  return static_cast<i16>(nearest > v ? nearest - 1 : nearest);
}

inline constexpr float row_scale_step = 0.1f;

// The next row's scale, a step nearer.
template <typename Real>
float next_row_scale(float scale) {
  return static_cast<float>(static_cast<Real>(scale) + row_scale_step);
}

// A row's random sideways shift from its random draw.
template <typename Real>
i16 row_shift(float draw) {
  return store_int16(static_cast<Real>(draw) * 50);
}

// The first blade base of the row on a page: the page's eighth of the spacing, less the shift.
template <typename Real>
i16 first_blade_x(i16 page, float scale, i16 shift) {
  return store_int16(page * static_cast<Real>(scale) - shift);
}

template <typename Real>
i16 blade_step(float scale) {
  return store_int16(8 * static_cast<Real>(scale));
}

// A blade's colour from its random draw, before it is kept from going below 0.
template <typename Real>
i16 blade_colour(float draw, float scale) {
  return floor_to_int16(static_cast<Real>(draw) * 2 + (-1) + static_cast<Real>(scale));
}

// How far a blade's tip leans: by the row's shift less a random amount.
template <typename Real>
Real blade_lean(i16 shift, float draw, float scale) {
  return static_cast<Real>(shift) / 10 -
         static_cast<Real>(draw) * (static_cast<Real>(scale) + (-1));
}

template <typename Real>
float blade_tip_x(i16 x, i16 shift, float draw, float scale) {
  return static_cast<float>(x + blade_lean<Real>(shift, draw, scale));
}

// The y of a blade's tip, four times the scale above the base line, or once (`tall` false).
template <typename Real>
float blade_tip_y(i16 row_y, float scale, bool tall) {
  const Real height = tall ? static_cast<Real>(scale) * 4 : static_cast<Real>(scale);
  return static_cast<float>(row_y - height);
}

// The x of the speck below a blade.
template <typename Real>
float speck_x(i16 x, i16 shift) {
  return static_cast<float>(x - static_cast<Real>(shift) / 5 + 2);
}

template <typename Real>
i16 speck_colour(float scale) {
  return store_int16(static_cast<Real>(scale));
}

}  // namespace lawn

}  // namespace sundotte
