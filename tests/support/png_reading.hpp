// Reads back the indexed PNG files the host writes (page dumps, screenshots, encoded
// pictures): their pixels as palette indices and their palette entries, with how the file
// stores them and the pixel aspect it gives.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "support/picture_diff.hpp"

namespace sundotte::test {

struct DecodedPng {
  IndexedPicture picture;
  int bit_depth = 0;  // as stored, before the pixels are unpacked to one index a byte
  int colour_type = 0;
  std::size_t palette_entries = 0;   // those past the last stay black in the picture
  png_uint_32 across = 0, down = 0;  // pixels per unit (pHYs)
  int unit = -1;                     // -1: no pHYs
};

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

// What the file holds before its pixels; false, with the problem, when it is not an
// indexed picture whose palette fits 16 entries.
inline bool read_png_header(png_structp png, png_infop info, DecodedPng& decoded,
                            std::string& problem) {
  png_read_info(png, info);
  decoded.bit_depth = png_get_bit_depth(png, info);
  decoded.colour_type = png_get_color_type(png, info);
  png_get_pHYs(png, info, &decoded.across, &decoded.down, &decoded.unit);
  png_colorp palette = nullptr;
  int entries = 0;
  if (decoded.colour_type != PNG_COLOR_TYPE_PALETTE) {
    problem = "not an indexed picture";
  } else if (png_get_PLTE(png, info, &palette, &entries); entries > 16) {
    problem = "a palette of " + std::to_string(entries) + " entries, more than 16";
  }
  if (!problem.empty()) return false;
  decoded.palette_entries = static_cast<std::size_t>(entries);
  for (std::size_t e = 0; e < decoded.palette_entries; ++e) {
    decoded.picture.palette[e] = {palette[e].red, palette[e].green, palette[e].blue};
  }
  return true;
}

// libpng reports errors by longjmp: this frame holds nothing that needs unwinding and
// writes only into what its caller owns. False, with the problem, when it fails.
inline bool decode_png(const std::string& bytes, DecodedPng& decoded, std::string& problem) {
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
  if (!read_png_header(png, info, decoded, problem)) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  IndexedPicture& picture = decoded.picture;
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

// The PNG file in `bytes`; one that cannot be read as an indexed picture with at most 16
// palette entries throws, saying what was wrong.
inline DecodedPng decode_png(const std::string& bytes) {
  DecodedPng decoded;
  std::string problem;
  if (!detail::decode_png(bytes, decoded, problem)) throw std::runtime_error(problem);
  return decoded;
}

// The same for a file; what it throws names the file.
inline DecodedPng read_png(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot be opened");
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  DecodedPng decoded;
  std::string problem;
  if (!detail::decode_png(bytes, decoded, problem)) {
    throw std::runtime_error(path.string() + ": " + problem);
  }
  return decoded;
}

// The picture in the file, whose palette must have all 16 entries.
inline IndexedPicture read_indexed_png(const std::filesystem::path& path) {
  DecodedPng decoded = read_png(path);
  if (decoded.palette_entries != 16) {
    throw std::runtime_error(path.string() + ": a palette of " +
                             std::to_string(decoded.palette_entries) + " entries, not 16");
  }
  return std::move(decoded.picture);
}

}  // namespace sundotte::test
