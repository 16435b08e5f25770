// Reals stored into integers round to the nearest, halves to the even neighbour; the
// program's integer part is floor.
#include <gtest/gtest.h>

#include "display/numbers.hpp"
#include "display/types.hpp"

namespace sundotte {
namespace {

// Both ways of storing are checked on each value: rounded by round_even first, and handed to
// store_int16 unrounded. They must agree, so store_int16 itself may not truncate: 3.5 has to give
// 4.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    long double value;
    i16 stored;
  } cases[] = {{0.5L, 0},   {1.5L, 2},   {2.5L, 2},    {3.5L, 4},      {-0.5L, 0},
               {-1.5L, -2}, {-2.5L, -2}, {2.4999L, 2}, {-2.5001L, -3}, {4.5L, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(store_int16(round_even(c.value)), c.stored) << static_cast<double>(c.value);
    EXPECT_EQ(store_int16(c.value), c.stored) << static_cast<double>(c.value);
  }
}

TEST(Rounding, GrassTuftStartsOfThePages) {
  // k / 2.0L runs 0, 0.5, 1, 1.5 up to 3.5, so 1.5, 2 and 2.5 share the start 2.
  const i16 expected[] = {0, 0, 1, 2, 2, 2, 3, 4};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(store_int16(round_even(k / 2.0L)), expected[k]) << k;
}

TEST(Rounding, PointCoordinatesKeepTheLowSixteenBitsOfA32BitRounding) {
  EXPECT_EQ(point_coordinate(2.5f), 2);
  EXPECT_EQ(point_coordinate(-0.5f), 0);
  // 65539 is 0x10003, whose low half is 3.
  EXPECT_EQ(point_coordinate(65536.0f + 3.0f), 3);
  EXPECT_EQ(point_coordinate(32768.0f), -32768);
}

// Truncation would give 0 for -0.5, so the negative case tells the two apart.
TEST(Rounding, FloorIsTheGreatestWholeNumberNotAbove) {
  EXPECT_EQ(floor_real(-0.5L), -1.0L);
  EXPECT_EQ(floor_real(2.7L), 2.0L);
  EXPECT_EQ(floor_real(-3.0L), -3.0L);
}

}  // namespace
}  // namespace sundotte
