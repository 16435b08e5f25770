#include "host/recording/video_picture.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace sundotte {

// Found by the test's messages beside YCbCr.
void PrintTo(const YCbCr& c, std::ostream* out) {
  *out << int{c.y} << "," << int{c.cb} << "," << int{c.cr};
}

namespace {

TEST(VideoPicture, ColoursAreBt709InStudioRange) {
  struct Case {
    Rgb shown;  // 6 bits a channel
    YCbCr video;
  };
  const Case cases[] = {
      {{0, 0, 0}, {16, 128, 128}},     {{63, 63, 63}, {235, 128, 128}},
      {{42, 42, 42}, {162, 128, 128}},  // a grey stays without colour: 170 of 255
      {{63, 0, 0}, {63, 102, 240}},    {{0, 63, 0}, {173, 42, 26}},
      {{0, 0, 63}, {32, 240, 118}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(video_colour(c.shown), c.video)
        << int{c.shown.r} << "," << int{c.shown.g} << "," << int{c.shown.b};
  }
}

// One pixel of colour on black: where it lands in each plane, and nothing else lit.
TEST(VideoPicture, EachPixelIsABlockOfTheGifCanvasDoubledAt4To3) {
  ShownPicture picture;
  picture.width = 320;
  picture.height = 200;
  picture.pixels.assign(std::size_t{320} * 200, 0);
  picture.pixels[1 * 320 + 5] = 1;  // row 1: three canvas rows at 4:3, from canvas row 2
  picture.palette[1] = {63, 0, 0};
  struct Case {
    RecordSize size;
    int width, height;
    int left, top, block_width, block_height;  // the pixel's block in the luma plane
  };
  const Case cases[] = {
      {RecordSize::four_three, 1280, 960, 20, 4, 4, 6},
      {RecordSize::native, 640, 400, 10, 2, 2, 2},
  };
  const YCbCr red = video_colour({63, 0, 0});
  const YCbCr black = video_colour({0, 0, 0});
  for (const Case& c : cases) {
    VideoPicture video;
    make_video_picture(picture, c.size, video);
    ASSERT_EQ(video.width, c.width);
    ASSERT_EQ(video.height, c.height);
    ASSERT_EQ(static_cast<int>(video.luma.size()), c.width * c.height);
    ASSERT_EQ(static_cast<int>(video.red_difference.size()), c.width * c.height / 4);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const bool inside =
            x >= c.left && x < c.left + c.block_width && y >= c.top && y < c.top + c.block_height;
        ASSERT_EQ(video.luma[y * c.width + x], inside ? red.y : black.y) << x << "," << y;
        if (x % 2 != 0 || y % 2 != 0) continue;
        const std::size_t chroma = y / 2 * (c.width / 2) + x / 2;
        ASSERT_EQ(video.blue_difference[chroma], inside ? red.cb : black.cb) << x << "," << y;
        ASSERT_EQ(video.red_difference[chroma], inside ? red.cr : black.cr) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace sundotte
