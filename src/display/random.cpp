// The generator: a 24-bit linear congruential sequence, one single in [0, 1) a step.
#include "display/random.hpp"

#include <cstdint>

#include "display/float_bits.hpp"

namespace sundotte {
namespace {

constexpr std::uint32_t seed_mask = 0xFFFFFF;
constexpr std::uint32_t multiplier = 0xFD43FD;
constexpr std::uint32_t increment = 0xC39EC3;

}  // namespace

float Random::next(float x) {
  const auto bits = float_bits(x);
  // Zero is read from the upper 16 bits alone: the tiniest values count as zero,
  // while -0.0, whose sign bit is set, counts as negative.
  if ((bits >> 16) == 0) return last_;
  if ((bits & 0x80000000u) != 0) seed_ = ((bits & seed_mask) + (bits >> 24)) & seed_mask;
  seed_ = static_cast<std::uint32_t>((std::uint64_t{seed_} * multiplier + increment) & seed_mask);
  last_ = static_cast<float>(seed_) / 16777216.0f;
  return last_;
}

}  // namespace sundotte
