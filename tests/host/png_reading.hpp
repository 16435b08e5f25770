// Reads back a PNG file that the host wrote, for the tests to look at.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sundotte::testing {

struct DecodedPng {
  png_uint_32 width = 0, height = 0;
  int bit_depth = 0, colour_type = 0;
  std::vector<png_color> palette;
  png_uint_32 across = 0, down = 0;  // pixels per unit (pHYs)
  int unit = -1;
  std::vector<std::uint8_t> pixels;  // palette indices, row by row
};

namespace detail {
struct PngReader {
  const std::string* bytes;
  std::size_t at = 0;
};
inline void read_png_bytes(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
  if (reader->at + length > reader->bytes->size()) png_error(png, "truncated");
  std::memcpy(out, reader->bytes->data() + reader->at, length);
  reader->at += length;
}
}  // namespace detail

// An 8-bit paletted PNG's header, palette, pHYs and pixels; width 0 when unreadable.
inline DecodedPng decode_png(const std::string& bytes) {
  DecodedPng d;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  detail::PngReader reader{&bytes};
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  png_set_read_fn(png, &reader, detail::read_png_bytes);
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
  for (png_uint_32 y = 0; y < d.height; ++y) {
    d.pixels.insert(d.pixels.end(), rows[y], rows[y] + d.width);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return d;
}

inline DecodedPng read_png_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return decode_png(bytes.str());
}

}  // namespace sundotte::testing
