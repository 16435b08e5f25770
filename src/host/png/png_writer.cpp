#include "host/capture/png_writer.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <new>
#include <vector>

#include "display/picture.hpp"
#include "display/program_exit.hpp"
#include "host/capture/png_aspect.hpp"

namespace sundotte {

namespace {

// The bytes an encoding makes, and whether memory ran out on the way. libpng cannot be
// unwound through: its callbacks note the failure and leave by libpng's error path, and
// std::bad_alloc is thrown once libpng is out of the way.
struct PngOutput {
  std::string bytes;
  bool out_of_memory = false;
};

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* output = static_cast<PngOutput*>(png_get_io_ptr(png));
  try {
    output->bytes.append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    output->out_of_memory = true;
  }
  if (output->out_of_memory) png_error(png, "out of memory");
}

png_voidp allocate(png_structp png, png_alloc_size_t size) {
  void* memory = std::malloc(size);
  if (memory == nullptr) static_cast<PngOutput*>(png_get_mem_ptr(png))->out_of_memory = true;
  return memory;
}

void release(png_structp, png_voidp memory) {
  std::free(memory);
}

// The failure is the caller's to report: libpng's own message stays off stderr.
[[noreturn]] void leave_on_error(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void ignore_warning(png_structp, png_const_charp) {}

void no_flush(png_structp) {}

// libpng reports errors by longjmp; this frame holds nothing that needs unwinding.
bool encode_into(PngOutput& out, const IndexedImage& image, png_colorp palette,
                 std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, &out, leave_on_error,
                                              ignore_warning, &out, allocate, release);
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
  PngOutput out;
  if (!encode_into(out, image, palette.data(), rows)) {
    if (out.out_of_memory) throw std::bad_alloc();
    host_error("cannot encode a PNG picture");
  }
  return std::move(out.bytes);
}

}  // namespace sundotte
