// Builds without libpng write their PNG files stored, uncompressed.
#include "host/capture/png_writer.hpp"
#include "host/capture/stored_png.hpp"

namespace sundotte {

std::string encode_png(const IndexedImage& image) {
  return encode_stored_png(image);
}

}  // namespace sundotte
