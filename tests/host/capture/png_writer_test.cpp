#include "host/capture/png_writer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/capture/stored_png.hpp"
#include "support/png_reading.hpp"

namespace sundotte {
namespace {

using test::decode_png;
using test::DecodedPng;

// libpng's writer, and the stored one of the builds without libpng: libpng reads the same
// picture from both. The text screen's rows fill more than one stored block.
TEST(PngWriter, AnIndexedPictureWithItsColoursAndPixelAspect) {
  struct Case {
    int width, height;
    png_uint_32 across, down;  // pixels per unit: a pixel is across / down times as tall
  };
  struct Writer {
    const char* name;
    std::string (*encode)(const IndexedImage&);
  };
  for (Writer writer : {Writer{"libpng", encode_png}, Writer{"stored", encode_stored_png}}) {
    for (Case c : {Case{320, 200, 6, 5}, Case{720, 400, 27, 20}, Case{1, 1, 3, 4}}) {
      SCOPED_TRACE(::testing::Message() << writer.name << ", " << c.width << " x " << c.height);
      std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width * c.height));
      for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i % 16);
      std::array<Rgb, 16> palette{};
      palette[0] = {0, 0, 0};
      palette[1] = {63, 42, 21};
      palette[7] = {42, 42, 42};
      palette[15] = {1, 62, 32};
      DecodedPng d = decode_png(writer.encode({c.width, c.height, pixels, palette}));
      EXPECT_EQ(d.picture.width, c.width);
      EXPECT_EQ(d.picture.height, c.height);
      EXPECT_EQ(d.bit_depth, 8);
      EXPECT_EQ(d.colour_type, PNG_COLOR_TYPE_PALETTE);
      ASSERT_EQ(d.palette_entries, 16u);
      // (v * 255 + 31) / 63
      EXPECT_EQ(d.picture.palette[1].red, 255);
      EXPECT_EQ(d.picture.palette[1].green, 170);
      EXPECT_EQ(d.picture.palette[1].blue, 85);
      EXPECT_EQ(d.picture.palette[7].red, 170);
      EXPECT_EQ(d.picture.palette[15].red, 4);
      EXPECT_EQ(d.picture.palette[15].green, 251);
      EXPECT_EQ(d.picture.palette[15].blue, 130);
      EXPECT_EQ(d.across, c.across);
      EXPECT_EQ(d.down, c.down);
      EXPECT_EQ(d.unit, PNG_RESOLUTION_UNKNOWN);
      EXPECT_EQ(d.picture.pixels, pixels);
    }
  }
}

}  // namespace
}  // namespace sundotte
