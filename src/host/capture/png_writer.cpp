#include "host/capture/png_writer.hpp"

#include <png.h>

#include <csetjmp>
#include <vector>

#include "display/picture.hpp"
#include "display/program_exit.hpp"
#include "host/capture/png_aspect.hpp"

namespace sundotte {

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp) {}

// libpng reports errors by longjmp; this frame holds nothing that needs unwinding.
bool encode_into(std::string& out, const IndexedImage& image, png_colorp palette,
                 std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, append_bytes, no_flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 16);
  const PixelsPerUnit aspect = png_pixels_per_unit(image.width, image.height);
  png_set_pHYs(png, info, aspect.across, aspect.down, PNG_RESOLUTION_UNKNOWN);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string encode_png(const IndexedImage& image) {
  std::array<png_color, 16> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = {to_8bit(image.palette[i].r), to_8bit(image.palette[i].g),
                  to_8bit(image.palette[i].b)};
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // libpng only reads the rows it is given.
    rows[static_cast<std::size_t>(y)] =
        const_cast<png_bytep>(image.pixels.data() + static_cast<std::size_t>(y) * image.width);
  }
  std::string out;
  if (!encode_into(out, image, palette.data(), rows)) host_error("cannot encode a PNG picture");
  return out;
}

}  // namespace sundotte
