// The lawn rows: spacing, scale and specks per row, the row with specks only, and the
// key poll at the end of every row.
#include "scene/grass.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "display/numbers.hpp"
#include "scene_fixture.hpp"

namespace sundotte {
namespace {

using test::SceneShow;

// The values of each row, as they stand at its key poll.
struct RowValues {
  i16 row_y;
  float row_scale;
  i16 blade_step;
};

std::vector<RowValues> record_rows(SceneShow& s, void (*routine)(Show&)) {
  std::vector<RowValues> rows;
  s.watch.on_event = [&](std::string_view kind, std::string_view) {
    if (kind == "poll") rows.push_back({s.show.row_y, s.show.row_scale, s.show.blade_step});
  };
  routine(s.show);
  s.watch.on_event = nullptr;
  return rows;
}

TEST(FarGrass, ThreeLayersOfTheSameTwentyFourRows) {
  const i16 steps[24] = {9,  10, 10, 11, 12, 13, 14, 14, 15, 16, 17, 18,
                         18, 19, 20, 21, 22, 22, 23, 24, 25, 26, 26, 27};
  SceneShow s;
  const std::vector<RowValues> rows = record_rows(s, draw_far_grass);
  ASSERT_EQ(rows.size(), 3u * 24u);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::size_t row = k % 24;
    EXPECT_EQ(rows[k].blade_step, steps[row]) << "row " << row;
    EXPECT_EQ(rows[k].row_y, 102 + 2 * static_cast<int>(row));
  }
  // row_scale is stored as a single after every addition of 0.1.
  EXPECT_EQ(rows[23].row_scale, 3.3999989f);
  EXPECT_EQ(rows.back().row_scale, 3.3999989f);
}

TEST(NearGrass, FourPassesOfThirtyTwoRowsWithTheirSpecks) {
  const i16 steps[32] = {28, 29, 30, 30, 31, 32, 33, 34, 34, 35, 36, 37, 38, 38, 39, 40,
                         41, 42, 42, 43, 44, 45, 46, 46, 47, 48, 49, 50, 50, 51, 52, 53};
  SceneShow s;
  const std::vector<RowValues> rows = record_rows(s, draw_near_grass);
  ASSERT_EQ(rows.size(), 4u * 32u);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int row = 24 + static_cast<int>(k % 32);
    EXPECT_EQ(rows[k].blade_step, steps[row - 24]) << "row " << row;
    EXPECT_EQ(rows[k].row_y, 150 + 2 * (row - 24));
    // The speck attribute of the row.
    const int speck = row == 24 ? 3 : row <= 34 ? 4 : row <= 44 ? 5 : row <= 54 ? 6 : 7;
    EXPECT_EQ(store_int16(round_even(rows[k].row_scale)), speck) << "row " << row;
  }
  EXPECT_EQ(rows[31].row_scale, 6.599987f);
  EXPECT_EQ(rows.back().row_scale, 6.599987f);
}

// Rows 24 to 27 of the near lawn have blades only left of x 95 and right of x 207, row
// 28 none at all: between them only specks, which lie 10 rows below the base line.
TEST(NearGrass, MiddleOfTheFirstRowsHasSpecksButNoBlades) {
  SceneShow s;
  draw_near_grass(s.show);
  for (int page = 0; page < 8; ++page) {
    for (int y = 120; y <= 143; ++y) {
      for (int x = 100; x <= 200; ++x) {
        ASSERT_EQ(s.pixel(page, x, y), 0) << "page " << page << " (" << x << ", " << y << ")";
      }
    }
  }
  // The specks of row 24 (base line 150) and of the next rows stand below.
  bool specks_of_row_24 = false;
  for (int x = 100; x <= 200; ++x) specks_of_row_24 |= s.pixel(0, x, 160) == 3;
  EXPECT_TRUE(specks_of_row_24);
}

TEST(FarGrass, AKeyPressedDuringARowEndsTheShowOnceTheRowStandsOnAllEightPages) {
  SceneShow s;
  int polls = 0;
  bool key_pressed = false;
  std::vector<bool> page_has_row;
  s.watch.on_event = [&](std::string_view kind, std::string_view args) {
    if (kind == "pages" && args == "3 3" && !key_pressed) {
      s.machine.keyboard().key_down_with_code(32);
      key_pressed = true;
    }
    if (kind == "poll" && ++polls == 1) {
      for (int page = 0; page < 8; ++page) page_has_row.push_back(!s.page_blank(page));
    }
  };
  EXPECT_EQ(s.run_to_end([&] { draw_far_grass(s.show); }), 0);
  EXPECT_EQ(polls, 1);
  EXPECT_EQ(page_has_row, std::vector<bool>(8, true));
}

}  // namespace
}  // namespace sundotte
