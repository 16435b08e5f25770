// Build-time maker of the program's icons from its own drawing: a square of a page that
// the program dumped (the lawnmower by day), scaled up by a whole factor with nearest
// pixels. Small icons show a smaller square rather than a blurred one.
//
//   icon_gen <page.png> <size> <out.png>
#include <png.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "display/program_exit.hpp"
#include "host/output/atomic_file.hpp"

namespace {

struct Crop {
  int size;  // of the icon
  int x, y;  // top left of the square on the page
  int side;  // of the square: size / side is the scale
};

// The lawnmower whole from 64 pixels up; its wheel and the front of its body below.
constexpr std::array<Crop, 6> crops{{
    {16, 102, 130, 16},
    {32, 96, 124, 32},
    {48, 96, 112, 48},
    {64, 96, 104, 64},
    {128, 96, 104, 64},
    {256, 96, 104, 64},
}};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<png_byte> rgb;
};

Picture read_png(const char* path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) throw std::runtime_error(image.message);
  image.format = PNG_FORMAT_RGB;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<png_byte>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  return picture;
}

Picture icon(const Picture& page, const Crop& crop) {
  if (crop.x + crop.side > page.width || crop.y + crop.side > page.height) {
    throw std::runtime_error("the page is smaller than the icon's square");
  }
  const int scale = crop.size / crop.side;
  Picture out{crop.size, crop.size, std::vector<png_byte>(std::size_t{3} * crop.size * crop.size)};
  for (int y = 0; y < crop.size; ++y) {
    for (int x = 0; x < crop.size; ++x) {
      const int from = 3 * ((crop.y + y / scale) * page.width + crop.x + x / scale);
      const int to = 3 * (y * crop.size + x);
      for (int channel = 0; channel < 3; ++channel)
        out.rgb[to + channel] = page.rgb[from + channel];
    }
  }
  return out;
}

std::string encode(const Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, picture.rgb.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgb.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: icon_gen <page.png> <size> <out.png>\n";
    return 2;
  }
  const int size = std::atoi(argv[2]);
  for (const Crop& crop : crops) {
    if (crop.size != size) continue;
    try {
      sundotte::write_file_atomically(argv[3], encode(icon(read_png(argv[1]), crop)));
      return 0;
    } catch (const sundotte::ProgramExit& failure) {
      std::cerr << "icon_gen: " << failure.message << "\n";
    } catch (const std::exception& failure) {
      std::cerr << "icon_gen: " << argv[1] << ": " << failure.what() << "\n";
    }
    return 1;
  }
  std::cerr << "icon_gen: no icon of size " << argv[2] << "\n";
  return 2;
}
