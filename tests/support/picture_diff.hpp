// Two indexed pictures compared pixel by pixel and palette entry by entry. A mismatch
// comes with a report that leads the reader to it: the first differing pixel and its
// values, how many pixels differ and the box they lie in, and the pixels around the
// first one in both pictures, as hex digits side by side.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace sundotte::test {

struct PaletteColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const PaletteColour&, const PaletteColour&) = default;
};

struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // one palette index a pixel, row by row
  std::array<PaletteColour, 16> palette{};

  std::uint8_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

struct PixelPlace {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPlace&, const PixelPlace&) = default;
};

struct PictureDifference {
  bool sizes_differ = false;
  std::vector<int> palette_entries;  // the entries whose colours differ
  std::size_t pixel_count = 0;       // pixels whose index differs (sizes alike)
  PixelPlace first;                  // the first of them, row by row
  PixelPlace box_min, box_max;       // the box they lie in, corners included
  std::string report;
};

namespace detail {

// The pixels shown around the first difference: 7 columns by 5 rows, moved inward at
// the picture's edges so that it stays whole where the picture allows.
inline constexpr int around_width = 7;
inline constexpr int around_height = 5;

inline int window_start(int centre, int span, int size) {
  return std::clamp(centre - span / 2, 0, std::max(0, size - span));
}

inline char hex_digit(std::uint8_t value) {
  return value < 16 ? "0123456789abcdef"[value] : '?';
}

inline std::string colour_text(const PaletteColour& c) {
  return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " +
         std::to_string(c.blue) + ")";
}

inline void report_palette(std::ostringstream& out, const IndexedPicture& expected,
                           const IndexedPicture& actual, const std::vector<int>& entries) {
  for (int entry : entries) {
    const auto e = static_cast<std::size_t>(entry);
    out << "palette entry " << entry << ": expected " << colour_text(expected.palette[e])
        << ", actual " << colour_text(actual.palette[e]) << "\n";
  }
}

inline std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

inline void report_around(std::ostringstream& out, const IndexedPicture& expected,
                          const IndexedPicture& actual, PixelPlace first) {
  const int columns = std::min(around_width, expected.width);
  const int rows = std::min(around_height, expected.height);
  const int left = window_start(first.x, columns, expected.width);
  const int top = window_start(first.y, rows, expected.height);
  const std::size_t block = std::max<std::size_t>(static_cast<std::size_t>(columns), 8);
  out << "around it, x " << left << " to " << left + columns - 1 << ", as hex digits:\n"
      << "         " << padded("expected", block) << "  " << padded("actual", block)
      << "  differs\n";
  for (int y = top; y < top + rows; ++y) {
    std::string want, got, marks;
    for (int x = left; x < left + columns; ++x) {
      want += hex_digit(expected.at(x, y));
      got += hex_digit(actual.at(x, y));
      marks += expected.at(x, y) == actual.at(x, y) ? '.' : '*';
    }
    const std::string row = std::to_string(y);
    out << "  y " << std::string(row.size() < 3 ? 3 - row.size() : 0, ' ') << row << "  "
        << padded(want, block) << "  " << padded(got, block) << "  " << marks << "\n";
  }
}

}  // namespace detail

// Nothing when the two pictures are the same.
inline std::optional<PictureDifference> compare_pictures(const IndexedPicture& expected,
                                                         const IndexedPicture& actual) {
  PictureDifference d;
  for (int entry = 0; entry < 16; ++entry) {
    const auto e = static_cast<std::size_t>(entry);
    if (expected.palette[e] != actual.palette[e]) d.palette_entries.push_back(entry);
  }
  std::ostringstream out;
  if (expected.width != actual.width || expected.height != actual.height) {
    d.sizes_differ = true;
    out << "the sizes differ: expected " << expected.width << " x " << expected.height
        << ", actual " << actual.width << " x " << actual.height << "\n";
    detail::report_palette(out, expected, actual, d.palette_entries);
    d.report = out.str();
    return d;
  }
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      if (expected.at(x, y) == actual.at(x, y)) continue;
      if (d.pixel_count == 0) {
        d.first = d.box_min = d.box_max = {x, y};
      }
      d.box_min = {std::min(d.box_min.x, x), std::min(d.box_min.y, y)};
      d.box_max = {std::max(d.box_max.x, x), std::max(d.box_max.y, y)};
      ++d.pixel_count;
    }
  }
  if (d.pixel_count == 0 && d.palette_entries.empty()) return std::nullopt;
  if (d.pixel_count > 0) {
    out << d.pixel_count << (d.pixel_count == 1 ? " pixel differs" : " pixels differ")
        << ", within x " << d.box_min.x << " to " << d.box_max.x << ", y " << d.box_min.y << " to "
        << d.box_max.y << "\n"
        << "the first, row by row, at (" << d.first.x << ", " << d.first.y << "): expected "
        << int{expected.at(d.first.x, d.first.y)} << ", actual "
        << int{actual.at(d.first.x, d.first.y)} << "\n";
    detail::report_around(out, expected, actual, d.first);
  }
  detail::report_palette(out, expected, actual, d.palette_entries);
  d.report = out.str();
  return d;
}

}  // namespace sundotte::test
