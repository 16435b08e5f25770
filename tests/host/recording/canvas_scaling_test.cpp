/*
 * Checks how source pictures of 200 graphics rows or 400 text rows are stretched onto the
 * recording canvas. A CanvasScaling holds, for each canvas row and column, the source row or
 * column it shows; the tests check its ends, its order and its first entries, then scale a whole
 * picture with a single marked pixel. The row counts of recording_row_copies are tested on their
 * own and give the same pattern that the row lists follow.
 */
#include "host/recording/canvas_scaling.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace sundotte {
namespace {

// Five source rows make one group whose copies add up to a fixed number of canvas rows. At 4:3 a
// graphics group gives 2+3+2+3+2 = 12, and 40 groups fill 480 rows; a text group gives 1+1+2+1+1 =
// 6, and 80 groups fill the same 480.
TEST(CanvasScaling, RowCopiesFollowTheFiveRowPattern) {
  struct Case {
    bool text_screen;
    RecordSize size;
    std::vector<int> copies_of_rows_0_to_4;
  };
  const Case cases[] = {
      {false, RecordSize::four_three, {2, 3, 2, 3, 2}},  // 200 rows to 480
      {true, RecordSize::four_three, {1, 1, 2, 1, 1}},   // 400 rows to 480
      {false, RecordSize::native, {2, 2, 2, 2, 2}},     {true, RecordSize::native, {1, 1, 1, 1, 1}},
      {false, RecordSize::sharp, {6, 6, 6, 6, 6}},  // 200 rows to 1200
      {true, RecordSize::sharp, {3, 3, 3, 3, 3}},   // 400 rows to 1200
  };
  for (const Case& c : cases) {
    for (int y = 0; y < 5; ++y) {
      EXPECT_EQ(recording_row_copies(c.text_screen, y, c.size), c.copies_of_rows_0_to_4[y])
          << "text " << c.text_screen << " row " << y;
      // 195 is a multiple of five, so the pattern must start again there; for graphics these are
      // the last five rows, 195 to 199.
      EXPECT_EQ(recording_row_copies(c.text_screen, y + 195, c.size), c.copies_of_rows_0_to_4[y]);
    }
  }
}

TEST(CanvasScaling, EveryLayoutFillsTheCanvasInOrder) {
  for (const RecordSize size : {RecordSize::four_three, RecordSize::native, RecordSize::sharp}) {
    for (const bool text_screen : {false, true}) {
      const CanvasScaling scaling = canvas_scaling(text_screen, size);
      ASSERT_EQ(static_cast<int>(scaling.rows.size()), recording_canvas_height(size));
      ASSERT_EQ(static_cast<int>(scaling.columns.size()), recording_canvas_width(size));
      // The last of 80 text cells starts at 79 * 9 = 711. Its last column shown is 718 where the
      // ninth is dropped and 719 at the sharp size, which keeps it.
      EXPECT_EQ(scaling.columns.back(),
                text_screen ? 79 * 9 + (size == RecordSize::sharp ? 8 : 7) : 319);
      for (std::size_t x = 1; x < scaling.columns.size(); ++x) {
        // Columns are checked for order only, as a step of 2 is right where a text cell's ninth
        // column is dropped.
        EXPECT_GE(scaling.columns[x], scaling.columns[x - 1]);
      }
      EXPECT_EQ(scaling.rows.front(), 0);
      EXPECT_EQ(scaling.rows.back(), text_screen ? 399 : 199);
      for (std::size_t y = 1; y < scaling.rows.size(); ++y) {
        EXPECT_LE(scaling.rows[y] - scaling.rows[y - 1], 1) << "no source row is skipped";
        EXPECT_GE(scaling.rows[y], scaling.rows[y - 1]);
      }
    }
  }
  EXPECT_EQ(recording_canvas_height(RecordSize::four_three), 480);
  EXPECT_EQ(recording_canvas_height(RecordSize::native), 400);
  EXPECT_EQ(recording_canvas_width(RecordSize::sharp), 1600);
  EXPECT_EQ(recording_canvas_height(RecordSize::sharp), 1200);
}

TEST(CanvasScaling, FirstCanvasRowsAndColumns) {
  const CanvasScaling graphics = canvas_scaling(false, RecordSize::four_three);
  // Twelve canvas rows for source rows 0 to 4, then the first of the next group.
  EXPECT_EQ(std::vector<int>(graphics.rows.begin(), graphics.rows.begin() + 13),
            (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5}));
  EXPECT_EQ(std::vector<int>(graphics.columns.begin(), graphics.columns.begin() + 5),
            (std::vector<int>{0, 0, 1, 1, 2}));
  EXPECT_EQ(graphics.columns.back(), 319);

  const CanvasScaling text = canvas_scaling(true, RecordSize::four_three);
  EXPECT_EQ(std::vector<int>(text.rows.begin(), text.rows.begin() + 7),
            (std::vector<int>{0, 1, 2, 2, 3, 4, 5}));
  // Each 9-column cell shows its first 8 columns: the blank ninth is dropped.
  EXPECT_EQ(std::vector<int>(text.columns.begin() + 6, text.columns.begin() + 11),
            (std::vector<int>{6, 7, 9, 10, 11}));
  EXPECT_EQ(text.columns.back(), 79 * 9 + 7);

  // Sharp: every graphics pixel 5 columns wide; each glyph column of a text cell 2, the
  // blank ninth 4, so that the cell is 20.
  const CanvasScaling sharp = canvas_scaling(false, RecordSize::sharp);
  EXPECT_EQ(std::vector<int>(sharp.columns.begin(), sharp.columns.begin() + 11),
            (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2}));
  const CanvasScaling sharp_text = canvas_scaling(true, RecordSize::sharp);
  // Canvas columns 12 to 22: glyph columns 6 and 7 take two each, the ninth (8) takes 16 to 19,
  // and the next cell starts at 20 with source column 9.
  EXPECT_EQ(std::vector<int>(sharp_text.columns.begin() + 12, sharp_text.columns.begin() + 23),
            (std::vector<int>{6, 6, 7, 7, 8, 8, 8, 8, 9, 9, 10}));

  const CanvasScaling native = canvas_scaling(false, RecordSize::native);
  EXPECT_EQ(std::vector<int>(native.rows.begin(), native.rows.begin() + 5),
            (std::vector<int>{0, 0, 1, 1, 2}));
}

TEST(CanvasScaling, ScaledPictureCarriesEachSourcePixel) {
  ShownPicture picture;
  picture.width = 320;
  picture.height = 200;
  picture.pixels.assign(std::size_t{320} * 200, 0);
  picture.pixels[1 * 320 + 10] = 9;  // row 1 is copied three times at 4:3

  const std::vector<std::uint8_t> canvas = scale_for_recording(picture, RecordSize::four_three);
  ASSERT_EQ(canvas.size(), 640u * 480u);
  int count = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (canvas[y * 640 + x] != 9) continue;
      ++count;
      // Source row 0 takes canvas rows 0 and 1, so row 1 takes 2 to 4; source column 10 is doubled
      // to 20 and 21.
      EXPECT_TRUE(y >= 2 && y <= 4 && x >= 20 && x <= 21) << x << "," << y;
    }
  }
  // Three rows by two columns; the count catches a copy that is missing, which the check in the
  // loop cannot.
  EXPECT_EQ(count, 6);
}

}  // namespace
}  // namespace sundotte
