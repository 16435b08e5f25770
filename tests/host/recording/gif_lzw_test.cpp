/*
 * Compresses pixels with gif_lzw_blocks and has giflib decode them, so that the encoder is checked
 * against an independent reader. decode() wraps the blocks in a minimal one-image GIF, while
 * expect_well_formed() walks the sub-block lengths. The tests cover plain round trips, keys that
 * may be stored as either of two indices, and input that must be refused.
 */
#include "host/recording/gif_lzw.hpp"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include "support/gif_reading.hpp"

namespace sundotte {
namespace {

// The compressed pixels in a GIF of one image around them, decoded by giflib.
std::vector<std::uint8_t> decode(const std::vector<std::uint8_t>& blocks, int width, int height,
                                 int min_code_size) {
  std::vector<std::uint8_t> file = {'G', 'I', 'F', '8', '9', 'a'};
  // GIF stores 16-bit numbers low byte first: 640 goes out as 0x80, 0x02.
  const auto word = [&file](int value) {
    file.push_back(static_cast<std::uint8_t>(value & 0xFF));
    file.push_back(static_cast<std::uint8_t>(value >> 8));
  };
  word(width);
  word(height);
  file.insert(file.end(), {0, 0, 0});
  file.push_back(0x2C);
  word(0);
  word(0);
  word(width);
  word(height);
  // The top bit announces a local colour table and the low bits give its size as a power of two
  // less one: a code size of 2 gives 0x81, a table of 4 colours and so 3 << 2 = 12 bytes. The
  // colours can all be zero because the indices are compared, not the colours.
  file.push_back(static_cast<std::uint8_t>(0x80 | (min_code_size - 1)));
  file.insert(file.end(), std::size_t{3} << min_code_size, 0);
  file.push_back(static_cast<std::uint8_t>(min_code_size));
  file.insert(file.end(), blocks.begin(), blocks.end());
  file.push_back(0x3B);

  int error = 0;
  test::GifBytesReader source{&file};
  GifFileType* gif = DGifOpen(&source, test::GifBytesReader::read, &error);
  if (!gif) throw std::runtime_error("not a GIF");
  const bool slurped = DGifSlurp(gif) == GIF_OK;
  std::vector<std::uint8_t> pixels;
  // With any other number of images the result stays empty, which the callers see as a mismatch.
  if (slurped && gif->ImageCount == 1) {
    pixels.assign(gif->SavedImages[0].RasterBits,
                  gif->SavedImages[0].RasterBits + static_cast<std::size_t>(width) * height);
  }
  // Closing frees the decoded raster, so the pixels are copied out first; the failure is thrown
  // only afterwards, so that the handle is released on that path too.
  DGifCloseFile(gif, &error);
  if (!slurped) throw std::runtime_error("giflib cannot decode it");
  return pixels;
}

// Sub-blocks of at most 255 bytes, each after its length, and the empty one at the end.
void expect_well_formed(const std::vector<std::uint8_t>& blocks) {
  std::size_t at = 0;
  while (at < blocks.size() && blocks[at] != 0) at += blocks[at] + 1;
  // The walk stops at the first zero length, so it must stand on the last byte: for {2, a, b, 0}
  // it stops at 3, and 3 + 1 is the size. An empty block too early or none at all fails here.
  EXPECT_EQ(at + 1, blocks.size()) << "one empty block, last";
}

TEST(GifLzw, GiflibReadsBackEveryPixel) {
  // The fixed seed repeats the same noise in every run. The cases share this generator, so their
  // order decides which values each gets.
  std::mt19937 random(7);
  struct Case {
    const char* what;
    int min_code_size;
    int width, height;
    std::function<std::uint8_t(int)> pixel;
  };
  const Case cases[] = {
      {"one pixel", 2, 1, 1, [](int) { return 3; }},
      {"a long run: strings of the string just learned", 2, 640, 480, [](int) { return 1; }},
      {"noise: the table fills and starts afresh", 4, 640, 480,
       [&](int) { return static_cast<std::uint8_t>(random() % 16); }},
      {"sparse noise over a run", 5, 640, 480,
       [&](int) { return static_cast<std::uint8_t>(random() % 40 == 0 ? random() % 32 : 0); }},
      {"stripes of every width", 3, 333, 77, [](int i) { return (i / (1 + i % 13)) % 8; }},
      {"eight bits", 8, 300, 200, [&](int i) { return static_cast<std::uint8_t>(i * 7 % 256); }},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width) * c.height);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = c.pixel(static_cast<int>(i));
    const std::vector<std::uint8_t> blocks =
        gif_lzw_blocks(pixels, GifIndexChoices::identity(c.min_code_size), c.min_code_size);
    expect_well_formed(blocks);
    EXPECT_EQ(decode(blocks, c.width, c.height, c.min_code_size), pixels) << c.what;
  }
}

TEST(GifLzw, APixelWithAChoiceTakesOneOfItsTwoIndices) {
  // Key 0 must be index 0; key 1 may be 1 or 0; key 2 must be 2; key 3 may be 3 or 2.
  GifIndexChoices choices;
  // Key k may be stored as first[k] or second[k]; equal entries leave no choice.
  choices.first = {0, 1, 2, 3};
  choices.second = {0, 0, 2, 2};
  std::mt19937 random(11);
  std::vector<std::uint8_t> keys(std::size_t{640} * 480);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The left half holds keys 0 and 1, which can both be stored as 0, and the right half keys 2
    // and 3, which can both be stored as 2. About two pixels in three are free.
    const bool left = i % 640 < 320;
    const bool free = random() % 3 != 0;
    keys[i] = static_cast<std::uint8_t>((left ? 0 : 2) + (free ? 1 : 0));
  }
  const std::vector<std::uint8_t> blocks = gif_lzw_blocks(keys, choices, 2);
  const std::vector<std::uint8_t> pixels = decode(blocks, 640, 480, 2);
  // Stops the test here on a short result, as the loop indexes both vectors by the same i.
  ASSERT_EQ(pixels.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::uint8_t k = keys[i];
    ASSERT_TRUE(pixels[i] == choices.first[k] || pixels[i] == choices.second[k]) << i;
  }
  // Every free pixel could join its half's run: far smaller than without the choice.
  GifIndexChoices no_choice = choices;
  // With both entries equal the free keys keep their own index, and the random mix stays in the
  // data.
  no_choice.second = no_choice.first;
  EXPECT_LT(blocks.size() * 4, gif_lzw_blocks(keys, no_choice, 2).size());
}

// Sizes 1 and 9 lie just outside 2 and 8, which the round trips use. In the last call the keys fit
// in two bits, so it is the three-bit choices that must be refused.
TEST(GifLzw, RefusesWhatItCannotStore) {
  const std::vector<std::uint8_t> keys = {0, 1, 2};
  EXPECT_THROW(gif_lzw_blocks(keys, GifIndexChoices::identity(2), 1), std::invalid_argument);
  EXPECT_THROW(gif_lzw_blocks(keys, GifIndexChoices::identity(2), 9), std::invalid_argument);
  EXPECT_THROW(gif_lzw_blocks({}, GifIndexChoices::identity(2), 2), std::invalid_argument);
  EXPECT_THROW(gif_lzw_blocks(keys, GifIndexChoices::identity(3), 2), std::invalid_argument);
}

}  // namespace
}  // namespace sundotte
