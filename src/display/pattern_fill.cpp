// Pattern fill: the region of the flood fill, painted with a tile anchored to the screen.
#include "display/pattern_fill.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/drawing_colour.hpp"
#include "display/point_arg.hpp"
#include "display/program_exit.hpp"
#include "display/region_fill.hpp"

namespace sundotte {

namespace {

constexpr std::size_t tile_row_bytes = 4;
constexpr std::size_t tile_max_bytes = 255;

using TileRow = std::array<std::uint8_t, tile_row_bytes>;

// Four bytes from `text` at `offset`, a short end completed with zero bytes.
TileRow row_at(std::string_view text, std::size_t offset) {
  TileRow row{};
  for (std::size_t k = 0; k < tile_row_bytes && offset + k < text.size(); ++k) {
    row[k] = static_cast<std::uint8_t>(text[offset + k]);
  }
  return row;
}

// The attributes of the eight pixels x mod 8 = 0 to 7 of one tile row.
std::array<std::uint8_t, 8> row_attributes(const TileRow& row) {
  std::array<std::uint8_t, 8> out{};
  for (int i = 0; i < 8; ++i) {
    for (std::size_t k = 0; k < tile_row_bytes; ++k) {
      out[i] |= static_cast<std::uint8_t>(((row[k] >> (7 - i)) & 1u) << k);
    }
  }
  return out;
}

void check_background(const std::vector<TileRow>& rows, const TileRow& background) {
  const std::size_t n = rows.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (rows[i] == background && rows[(i + 1) % n] == background &&
        rows[(i + 2) % n] == background) {
      fatal_error("pattern_fill: three rows of the tile in a row equal the background");
    }
  }
}

}  // namespace

void pattern_fill(DisplayState& display, PointArg point, std::string_view tile, i16 border,
                  std::optional<std::string_view> background) {
  require_graphics(display, "pattern_fill");
  if (tile.empty() || tile.size() > tile_max_bytes) {
    fatal_error("pattern_fill: a tile holds 1 to 255 bytes, not " + std::to_string(tile.size()));
  }
  std::vector<TileRow> rows;
  for (std::size_t offset = 0; offset < tile.size(); offset += tile_row_bytes) {
    rows.push_back(row_at(tile, offset));
  }
  const TileRow background_row = background ? row_at(*background, 0) : TileRow{};
  if (background) check_background(rows, background_row);

  const Point start = resolve_point(display, point);
  const std::uint8_t b = border_attribute(border, display.default_drawing_colour);
  std::vector<std::array<std::uint8_t, 8>> attributes;
  std::vector<bool> background_rows;
  for (const TileRow& row : rows) {
    attributes.push_back(row_attributes(row));
    background_rows.push_back(row == background_row);
  }

  Page& page = display.active();
  const PaintStretch paint = [&](int y, int x0, int x1) {
    const std::size_t r = static_cast<std::size_t>(y) % rows.size();
    const auto& row = attributes[r];
    bool changed = false;
    for (int x = x0; x <= x1; ++x) {
      std::uint8_t& pixel = page.at(x, y);
      const std::uint8_t attribute = row[x % 8];
      changed = changed || pixel != attribute;
      pixel = attribute;
    }
    return changed || background_rows[r];
  };
  display.work.pixels += fill_region(page, start, b, paint, "pattern_fill");
}

}  // namespace sundotte
