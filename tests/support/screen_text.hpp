// Reads text back from a graphics page: each 8x8 cell is matched against the glyphs of
// the characters the show prints (printable ASCII and é, à, ê, è).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "display/display_state.hpp"
#include "display/font.hpp"

namespace sundotte::test {

inline constexpr char unreadable_cell = '\x7f';

struct CellRead {
  char character = ' ';
  std::uint8_t attribute = 0;  // 0 for a blank cell
};

inline CellRead read_cell(const Page& page, int row, int column) {
  static const std::map<Glyph8, char> characters = [] {
    std::map<Glyph8, char> found;
    const auto add = [&found](unsigned code) {
      found.emplace(glyph8(static_cast<std::uint8_t>(code)), static_cast<char>(code));
    };
    add(' ');
    for (unsigned code = 0x21; code <= 0x7E; ++code) add(code);
    for (unsigned code : {0x82u, 0x85u, 0x88u, 0x8Au}) add(code);
    return found;
  }();
  Glyph8 shape{};
  std::uint8_t attribute = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const std::uint8_t pixel = page.at(8 * (column - 1) + x, 8 * (row - 1) + y);
      if (pixel == 0) continue;
      if (attribute != 0 && pixel != attribute) return {unreadable_cell, 0};
      attribute = pixel;
      shape[y] = static_cast<std::uint8_t>(shape[y] | (0x80u >> x));
    }
  }
  const auto found = characters.find(shape);
  if (found == characters.end()) return {unreadable_cell, attribute};
  return {found->second, attribute};
}

// The cells of one text row from `column` on, `count` of them, as characters.
inline std::string read_text(const Page& page, int row, int column, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c) text += read_cell(page, row, c).character;
  return text;
}

}  // namespace sundotte::test
