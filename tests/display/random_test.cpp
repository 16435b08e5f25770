// The generator's fixed sequence from its initial seed, and its three argument cases.
#include "display/random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "display/float_bits.hpp"

namespace sundotte {
namespace {

TEST(Random, FirstEightValuesAndSeedsFromTheInitialSeed) {
  struct Step {
    float value;
    std::uint32_t seed;
  };
  const std::array<Step, 8> expected = {{{0.7055475f, 11837123},
                                         {0.5334240f, 8949370},
                                         {0.5795186f, 9722709},
                                         {0.2895625f, 4858052},
                                         {0.3019480f, 5065847},
                                         {0.7747401f, 12997982},
                                         {0.0140176f, 235177},
                                         {0.7607236f, 12762824}}};
  Random random;
  EXPECT_EQ(random.seed(), 327680u);
  for (const Step& step : expected) {
    const float value = random.next(1.0f);
    EXPECT_EQ(random.seed(), step.seed);
    // Exact: the seed over 2^24 is a single.
    EXPECT_EQ(value, static_cast<float>(step.seed) / 16777216.0f);
    EXPECT_NEAR(value, step.value, 5e-8);
  }
}

TEST(Random, ZeroRepeatsTheLastValueAndTheSizeOfAPositiveArgumentDoesNotMatter) {
  Random random;
  EXPECT_EQ(random.next(0.0f), 0.0f);  // nothing drawn yet
  EXPECT_EQ(random.seed(), 327680u);
  const float first = random.next(1.0f);
  EXPECT_EQ(random.next(0.0f), first);
  EXPECT_EQ(random.seed(), 11837123u);
  EXPECT_NEAR(random.next(2.0f), 0.5334240f, 5e-8);
  EXPECT_NEAR(random.next(8.0f), 0.5795186f, 5e-8);
  EXPECT_NEAR(random.next(1e30f), 0.2895625f, 5e-8);
}

TEST(Random, ZeroIsReadFromTheUpperSixteenBits) {
  Random random;
  const float first = random.next(1.0f);
  // The smallest denormal and a value with only low bits set both count as zero.
  EXPECT_EQ(random.next(std::numeric_limits<float>::denorm_min()), first);
  EXPECT_EQ(random.next(float_of_bits(0x0000FFFF)), first);
  EXPECT_EQ(random.seed(), 11837123u);
}

TEST(Random, NegativeArgumentReseedsFromItsBitsFirst) {
  // -1.0 is BF800000: low three bytes 800000 plus top byte BF.
  const std::uint32_t reseeded = (0x800000u + 0xBFu) & 0xFFFFFFu;
  const std::uint32_t after =
      static_cast<std::uint32_t>((std::uint64_t{reseeded} * 0xFD43FD + 0xC39EC3) & 0xFFFFFF);
  Random random;
  random.next(1.0f);
  const float value = random.next(-1.0f);
  EXPECT_EQ(random.seed(), after);
  EXPECT_EQ(value, static_cast<float>(after) / 16777216.0f);
  // The same negative argument always starts the same sequence.
  Random other;
  EXPECT_EQ(other.next(-1.0f), value);
  EXPECT_EQ(other.next(1.0f), random.next(1.0f));
  // -0.0 has its sign bit in the upper sixteen bits, so it reseeds (to 0x80) too.
  Random minus_zero;
  minus_zero.next(-0.0f);
  EXPECT_EQ(minus_zero.seed(), (0x80u * 0xFD43FDu + 0xC39EC3u) & 0xFFFFFFu);
}

}  // namespace
}  // namespace sundotte
