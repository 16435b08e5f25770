#include "host/png_writer.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

namespace sundotte {
namespace {

struct Decoded {
  png_uint_32 width = 0, height = 0;
  int bit_depth = 0, colour_type = 0;
  std::vector<png_color> palette;
  png_uint_32 across = 0, down = 0;
  int unit = -1;
  std::vector<std::uint8_t> pixels;
};

struct Reader {
  const std::string* bytes;
  std::size_t at = 0;
};

void read_bytes(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
  std::memcpy(out, reader->bytes->data() + reader->at, length);
  reader->at += length;
}

Decoded decode(const std::string& bytes) {
  Decoded d;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Reader reader{&bytes};
  png_set_read_fn(png, &reader, read_bytes);
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  d.width = png_get_image_width(png, info);
  d.height = png_get_image_height(png, info);
  d.bit_depth = png_get_bit_depth(png, info);
  d.colour_type = png_get_color_type(png, info);
  png_colorp palette = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &palette, &count);
  d.palette.assign(palette, palette + count);
  png_get_pHYs(png, info, &d.across, &d.down, &d.unit);
  png_bytepp rows = png_get_rows(png, info);
  for (png_uint_32 y = 0; y < d.height; ++y)
    d.pixels.insert(d.pixels.end(), rows[y], rows[y] + d.width);
  png_destroy_read_struct(&png, &info, nullptr);
  return d;
}

TEST(PngWriter, AnIndexedPictureWithItsColoursAndPixelAspect) {
  struct Case {
    int width, height;
    png_uint_32 across, down;  // pixels per unit: a pixel is across / down times as tall
  };
  for (Case c : {Case{320, 200, 6, 5}, Case{720, 400, 27, 20}}) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width * c.height));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i % 16);
    std::array<Rgb, 16> palette{};
    palette[0] = {0, 0, 0};
    palette[1] = {63, 42, 21};
    palette[7] = {42, 42, 42};
    palette[15] = {1, 62, 32};
    Decoded d = decode(encode_png({c.width, c.height, pixels, palette}));
    EXPECT_EQ(d.width, static_cast<png_uint_32>(c.width));
    EXPECT_EQ(d.height, static_cast<png_uint_32>(c.height));
    EXPECT_EQ(d.bit_depth, 8);
    EXPECT_EQ(d.colour_type, PNG_COLOR_TYPE_PALETTE);
    ASSERT_EQ(d.palette.size(), 16u);
    // (v * 255 + 31) / 63
    EXPECT_EQ(d.palette[1].red, 255);
    EXPECT_EQ(d.palette[1].green, 170);
    EXPECT_EQ(d.palette[1].blue, 85);
    EXPECT_EQ(d.palette[7].red, 170);
    EXPECT_EQ(d.palette[15].red, 4);
    EXPECT_EQ(d.palette[15].green, 251);
    EXPECT_EQ(d.palette[15].blue, 130);
    EXPECT_EQ(d.across, c.across);
    EXPECT_EQ(d.down, c.down);
    EXPECT_EQ(d.unit, PNG_RESOLUTION_UNKNOWN);
    EXPECT_EQ(d.pixels, pixels);
  }
}

}  // namespace
}  // namespace sundotte
