// The one random generator of the program, never reseeded.
#pragma once

#include <cstdint>

namespace sundotte {

class Random {
 public:
  // x > 0: the next number; x == 0: the last one again; x < 0: reseed from x's bits first.
  float next(float x);
  std::uint32_t seed() const { return seed_; }

 private:
  std::uint32_t seed_ = 0x050000;
  float last_ = 0.0f;
};

}  // namespace sundotte
