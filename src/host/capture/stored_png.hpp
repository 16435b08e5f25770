// Indexed PNG files written without libpng, for builds that have none: the pixels go
// into the zlib stream as stored (uncompressed) deflate blocks. The chunks are those of
// encode_png: the same picture, colours and pHYs, only larger.
#pragma once

#include <string>

#include "host/capture/png_writer.hpp"

namespace sundotte {

std::string encode_stored_png(const IndexedImage& image);

}  // namespace sundotte
