// Saving and putting blocks: the five combine modes, the buffer size and the screen.
#include "display/blocks.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "graphics_display.hpp"

namespace sundotte {
namespace {

using test::fatal_message;
using test::in_graphics_mode;

// Exercises save_block and put_block as a round trip: known pixels are painted on the active page,
// lifted into a BlockBuffer and put back elsewhere, and single pixels or the whole page are then
// compared. A buffer's capacity is fixed in words when it is built, while its width, height and
// pixels come from the save, so a save has to precede a put. Each case starts from a fresh
// display, so no pixel or pen position leaks from one to the next. fill_rect paints the source
// areas with both corners included, so (0, 0) to (3, 2) is 4 by 3 pixels.
void fill_rect(Page& page, int x0, int y0, int x1, int y1, std::uint8_t attribute) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) page.at(x, y) = attribute;
  }
}

// A block of attribute 7 put onto pixels of attribute 13, mode by mode.
TEST(PutBlock, CombinesEachPixelByTheMode) {
  const struct {
    CombineMode mode;
    std::uint8_t result;
  } cases[] = {{CombineMode::or_, 15},
               {CombineMode::and_, 5},
               {CombineMode::inverted_copy, 8},
               {CombineMode::copy, 7},
               {CombineMode::xor_, 10}};
  for (const auto& c : cases) {
    DisplayState display = in_graphics_mode();
    fill_rect(display.active(), 0, 0, 3, 2, 7);
    BlockBuffer block(100);
    save_block(display, at(0, 0), at(3, 2), block);
    fill_rect(display.active(), 50, 50, 60, 60, 13);
    // The 4 by 3 block covers x 52 to 55 and y 53 to 55. The checks below take its two extreme
    // corners, then the pixels just right of and just below it, which must keep 13.
    put_block(display, at(52, 53), block, c.mode);
    EXPECT_EQ(display.active().at(52, 53), c.result);
    EXPECT_EQ(display.active().at(55, 55), c.result);
    EXPECT_EQ(display.active().at(56, 55), 13);
    EXPECT_EQ(display.active().at(55, 56), 13);
    EXPECT_EQ(display.pen, (Point{52, 53}));
  }
}

// OR, then XOR at the same place: page AND NOT block, the block's own pixels vanish.
TEST(PutBlock, OrThenXorClearsTheBlocksBitsOnThePage) {
  DisplayState display = in_graphics_mode();
  Page& page = display.active();
  fill_rect(page, 0, 0, 1, 0, 7);
  page.at(2, 0) = 0;
  BlockBuffer block(100);
  // The corners are given right to left, yet the block still reads 7, 7, 0 from the left.
  save_block(display, at(2, 0), at(0, 0), block);
  fill_rect(page, 100, 100, 102, 100, 13);
  put_block(display, at(100, 100), block, CombineMode::or_);
  // Over a 7 the page goes 13 OR 7 = 15, then 15 XOR 7 = 8; over the 0 both steps leave 13.
  put_block(display, at(100, 100), block, CombineMode::xor_);
  EXPECT_EQ(page.at(100, 100), 8);  // 13 AND NOT 7
  EXPECT_EQ(page.at(101, 100), 8);
  EXPECT_EQ(page.at(102, 100), 13);  // under a 0 of the block
}

TEST(PutBlock, XorTwiceRestoresThePage) {
  DisplayState display = in_graphics_mode();
  Page& page = display.active();
  // A row adds 320 x 7 = 2240, a multiple of 16, so without the i / 320 term all rows would be
  // identical and a vertical misplacement could go unnoticed.
  for (int i = 0; i < screen_width * screen_height; ++i) page.pixels[i] = (i * 7 + i / 320) % 16;
  const Page before = page;
  BlockBuffer block(9001);
  save_block(display, at(5, 5), at(90, 155), block);
  // The block is 86 pixels wide, so at x = 234 its last column is 319, the screen's right edge.
  put_block(display, at(234, 4), block, CombineMode::xor_);
  // Guards against a put that does nothing, which would pass the final comparison too.
  EXPECT_NE(page.pixels, before.pixels);
  put_block(display, at(234, 4), block, CombineMode::xor_);
  EXPECT_EQ(page.pixels, before.pixels);
}

TEST(SaveBlock, StoresTheRectangleGivenByAnyTwoOppositeCorners) {
  DisplayState display = in_graphics_mode();
  Page& page = display.active();
  page.at(10, 20) = 1;
  page.at(12, 20) = 2;
  page.at(10, 21) = 3;
  page.at(12, 21) = 4;
  BlockBuffer block(100);
  // Top right and bottom left are given; the stored block must still start at the top left, while
  // the pen ends on the second corner as passed.
  save_block(display, at(12, 20), at(10, 21), block);
  EXPECT_EQ(block.width, 3);
  EXPECT_EQ(block.height, 2);
  EXPECT_EQ(display.pen, (Point{10, 21}));
  put_block(display, at(0, 0), block, CombineMode::copy);
  EXPECT_EQ(page.at(0, 0), 1);
  EXPECT_EQ(page.at(2, 0), 2);
  EXPECT_EQ(page.at(0, 1), 3);
  EXPECT_EQ(page.at(2, 1), 4);
}

// A block needs 4 + height x 4 x ceil(width / 8) bytes; a buffer holds twice its words.
TEST(SaveBlock, MustFitTheBuffer) {
  const struct {
    Point first, second;
    std::size_t words;
    bool fits;
  } cases[] = {
      {{5, 5}, {90, 155}, 9001, true},     // the ghost: 6,648 bytes
      {{0, 0}, {190, 36}, 3001, true},     // the top of the title: 3,556 bytes
      {{0, 185}, {280, 158}, 5001, true},  // the bottom of the title: 4,036 bytes
      {{0, 0}, {7, 0}, 4, true},           // 8 bytes
      {{0, 0}, {7, 0}, 3, false},
      {{0, 0}, {8, 0}, 5, false},  // 9 pixels take two bytes a plane: 12 bytes
      {{0, 0}, {8, 0}, 6, true},
      {{0, 0}, {319, 199}, 16002, true},
      {{0, 0}, {319, 199}, 16001, false},
  };
  for (const auto& c : cases) {
    DisplayState display = in_graphics_mode();
    BlockBuffer block(c.words);
    // Wrapped in a lambda so that the same call can run directly or be handed to fatal_message.
    const auto save = [&] {
      save_block(display, at(c.first.x, c.first.y), at(c.second.x, c.second.y), block);
    };
    if (c.fits) {
      save();
      EXPECT_GT(block.width, 0);
    } else {
      fatal_message(save);
      // A refused save leaves the buffer as it was built, with no size and no pixels.
      EXPECT_EQ(block.width, 0);
      EXPECT_TRUE(block.pixels.empty());
    }
  }
}

TEST(SaveBlock, StoresPixelsOffTheScreenAsZero) {
  DisplayState display = in_graphics_mode();
  fill_rect(display.active(), 0, 0, 1, 1, 9);
  BlockBuffer block(100);
  save_block(display, at(-1, -1), at(1, 1), block);
  EXPECT_EQ(block.width, 3);
  // Pixels are stored row by row: the first row and the first column lie off the screen and give
  // 0, and screen pixel (0, 0) lands at index 4.
  EXPECT_EQ(block.pixels, (std::vector<std::uint8_t>{0, 0, 0, 0, 9, 9, 0, 9, 9}));
}

// Unlike saving, putting does not clip. The block is 86 by 151, so the last position that fits is
// (320 - 86, 200 - 151) = (234, 49); one more either way is fatal.
TEST(PutBlock, MustLieWhollyOnTheScreen) {
  const struct {
    Point at;
    bool fits;
  } cases[] = {{{234, 4}, true},   {{230, 40}, true}, {{234, 49}, true}, {{235, 4}, false},
               {{234, 50}, false}, {{-1, 4}, false},  {{4, -1}, false},  {{-32768, 0}, false}};
  for (const auto& c : cases) {
    DisplayState display = in_graphics_mode();
    fill_rect(display.active(), 0, 0, 85, 150, 6);
    BlockBuffer ghost(9001);
    save_block(display, at(0, 0), at(85, 150), ghost);
    // Wipes the source pixels, so that whatever is lit afterwards can only come from the put.
    display.active().pixels.fill(0);
    const auto put = [&] { put_block(display, at(c.at.x, c.at.y), ghost, CombineMode::or_); };
    if (c.fits) {
      put();
      EXPECT_EQ(display.active().at(c.at.x + 85, c.at.y + 150), 6);
    } else {
      fatal_message(put);
      // The page must stay blank: a block that overlaps the screen only partly may not be drawn in
      // part before the failure.
      EXPECT_TRUE(test::lit(display.active()).empty());
    }
  }
}

// Capacity alone is not enough: this buffer has room for 100 words but holds no saved block.
TEST(PutBlock, AnEmptyBufferIsFatal) {
  DisplayState display = in_graphics_mode();
  const BlockBuffer never_saved(100);
  fatal_message([&] { put_block(display, at(0, 0), never_saved, CombineMode::copy); });
}

}  // namespace
}  // namespace sundotte
