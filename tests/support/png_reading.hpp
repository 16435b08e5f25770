// Reads an indexed PNG file, such as the host's page dumps and screenshots, into an
// IndexedPicture: its size, its pixels as palette indices and its 16 palette entries.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "support/picture_diff.hpp"

namespace sundotte::testing {

namespace detail {

struct PngSource {
  const std::string* bytes;
  std::size_t at = 0;
};

inline void read_png_source(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (length > source->bytes->size() - source->at) png_error(png, "the file ends too early");
  std::memcpy(out, source->bytes->data() + source->at, length);
  source->at += length;
}

inline void keep_png_error(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

inline void ignore_png_warning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp: this frame holds nothing that needs unwinding and
// writes only into what its caller owns. False, with the problem, when it fails.
inline bool decode_indexed_png(const std::string& bytes, IndexedPicture& picture,
                               std::string& problem) {
  problem.clear();
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &problem, keep_png_error, ignore_png_warning);
  if (png == nullptr) {
    problem = "libpng cannot start";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (problem.empty()) problem = "libpng cannot start";
    return false;
  }
  PngSource source{&bytes};
  png_set_read_fn(png, &source, read_png_source);
  png_read_info(png, info);
  png_colorp palette = nullptr;
  int entries = 0;
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    problem = "not an indexed picture";
  } else if (png_get_PLTE(png, info, &palette, &entries); entries != 16) {
    problem = "a palette of " + std::to_string(entries) + " entries, not 16";
  }
  if (!problem.empty()) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  for (std::size_t e = 0; e < 16; ++e) {
    picture.palette[e] = {palette[e].red, palette[e].green, palette[e].blue};
  }
  png_set_packing(png);  // pictures of fewer bits a pixel: one index a byte
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  picture.width = static_cast<int>(png_get_image_width(png, info));
  picture.height = static_cast<int>(png_get_image_height(png, info));
  const auto row_bytes = static_cast<std::size_t>(picture.width);
  picture.pixels.assign(row_bytes * static_cast<std::size_t>(picture.height), 0);
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
      png_read_row(png, picture.pixels.data() + y * row_bytes, nullptr);
    }
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace detail

// The picture in the file; a file that cannot be read as an indexed PNG with a palette
// of 16 entries throws, naming the file and what was wrong.
inline IndexedPicture read_indexed_png(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be opened");
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  IndexedPicture picture;
  std::string problem;
  if (!detail::decode_indexed_png(bytes, picture, problem)) {
    throw std::runtime_error(path.string() + ": " + problem);
  }
  return picture;
}

}  // namespace sundotte::testing
