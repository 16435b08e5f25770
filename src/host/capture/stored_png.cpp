#include "host/capture/stored_png.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "display/picture.hpp"
#include "host/capture/png_aspect.hpp"

namespace sundotte {

namespace {

constexpr std::array<std::uint32_t, 256> crc_table = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < table.size(); ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) c = crc_table[(c ^ static_cast<std::uint8_t>(b)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(std::string_view bytes) {
  constexpr std::uint32_t modulus = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (char byte : bytes) {
    a = (a + static_cast<std::uint8_t>(byte)) % modulus;
    b = (b + a) % modulus;
  }
  return (b << 16) | a;
}

void put_u32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFFu);
}

void put_u16_le(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFFu);
  out += static_cast<char>((v >> 8) & 0xFFu);
}

// Length, type, data and the CRC of type and data.
void put_chunk(std::string& out, std::string_view type, std::string_view data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typed = out.size();
  out.append(type);
  out.append(data);
  put_u32(out, crc32(std::string_view(out).substr(typed)));
}

// The rows, each behind its filter byte 0 (none).
std::string filtered_rows(const IndexedImage& image) {
  const auto width = static_cast<std::size_t>(image.width);
  std::string rows;
  rows.reserve((width + 1) * static_cast<std::size_t>(image.height));
  for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
    rows += '\0';
    for (std::uint8_t index : image.pixels.subspan(y * width, width)) {
      rows += static_cast<char>(index);
    }
  }
  return rows;
}

// A zlib stream of stored deflate blocks, each at most 65535 bytes, the last one marked.
std::string stored_zlib(std::string_view data) {
  constexpr std::size_t block_limit = 65535;
  std::string out = "\x78\x01";  // deflate with a 32K window, no preset dictionary
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(block_limit, data.size() - at);
    const bool last = at + length == data.size();
    out += static_cast<char>(last ? 1 : 0);
    put_u16_le(out, static_cast<std::uint32_t>(length));
    put_u16_le(out, static_cast<std::uint32_t>(~length & 0xFFFFu));
    out.append(data.substr(at, length));
    at += length;
  } while (at < data.size());
  put_u32(out, adler32(data));
  return out;
}

}  // namespace

std::string encode_stored_png(const IndexedImage& image) {
  std::string out = "\x89PNG\r\n\x1a\n";

  std::string header;
  put_u32(header, static_cast<std::uint32_t>(image.width));
  put_u32(header, static_cast<std::uint32_t>(image.height));
  header += std::string_view("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, deflate, no interlace
  put_chunk(out, "IHDR", header);

  std::string palette;
  for (const Rgb& colour : image.palette) {
    palette += static_cast<char>(to_8bit(colour.r));
    palette += static_cast<char>(to_8bit(colour.g));
    palette += static_cast<char>(to_8bit(colour.b));
  }
  put_chunk(out, "PLTE", palette);

  const PixelsPerUnit aspect = png_pixels_per_unit(image.width, image.height);
  std::string physical;
  put_u32(physical, aspect.across);
  put_u32(physical, aspect.down);
  physical += '\0';  // the unit is unknown: only the aspect counts
  put_chunk(out, "pHYs", physical);

  put_chunk(out, "IDAT", stored_zlib(filtered_rows(image)));
  put_chunk(out, "IEND", "");
  return out;
}

}  // namespace sundotte
