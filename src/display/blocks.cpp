// Saving a rectangle of the active page into a block buffer, and putting it back.
#include "display/blocks.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "display/drawing_colour.hpp"
#include "display/point_arg.hpp"
#include "display/program_exit.hpp"

namespace sundotte {

namespace {

// Combines every pixel of the block with the page under it; `op` gives the new attribute.
// The sizes are read once: a byte stored into the page could otherwise be the buffer's
// width for all the compiler knows, and each row would go a byte at a time.
template <typename Combine>
void combine_block(Page& page, Point at, const BlockBuffer& buffer, Combine op) {
  const int width = buffer.width;
  const int height = buffer.height;
  const std::uint8_t* block = buffer.pixels.data();
  // Rows lie screen_width apart in the page but only width apart in the block, so the two pointers
  // advance by different steps. Nothing is clipped here: the caller must have checked that the
  // whole block fits.
  std::uint8_t* row = &page.at(at.x, at.y);
  for (int y = 0; y < height; ++y, row += screen_width, block += width) {
    for (int x = 0; x < width; ++x) {
      // The mask keeps the result an attribute. It matters for inverted_copy, where ~5 has all its
      // high bits set and becomes 10 once masked.
      row[x] = static_cast<std::uint8_t>(op(row[x], block[x]) & 0x0Fu);
    }
  }
}

}  // namespace

std::int64_t block_layout_bytes(std::int64_t width, std::int64_t height) {
  // Each plane's row is rounded up to whole bytes: 9 x 2 pixels take 4 + 2 * 4 * 2 = 20 bytes, as
  // much as 16 x 2.
  return 4 + height * 4 * ((width + 7) / 8);
}

void save_block(DisplayState& display, PointArg first, PointArg second, BlockBuffer& buffer) {
  require_graphics(display, "save_block");
  const Point a = resolve_point(display, first);
  const Point b = resolve_point(display, second);
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  // Both corners belong to the block, so x from 10 to 19 is 10 pixels wide, and equal corners save
  // a single pixel. The corners may come in any order.
  const int width = std::max(a.x, b.x) - left + 1;
  const int height = std::max(a.y, b.y) - top + 1;
  const std::int64_t bytes = block_layout_bytes(width, height);
  // Tested before the buffer is touched, so a block that is too large leaves the earlier contents
  // alone. The limit counts bytes of the machine's layout, although pixels holds one byte per
  // pixel.
  if (static_cast<std::uint64_t>(bytes) > buffer.capacity_words * 2) {
    fatal_error("save_block: a block of " + std::to_string(width) + " x " + std::to_string(height) +
                " needs " + std::to_string(bytes) + " bytes, the buffer holds " +
                std::to_string(buffer.capacity_words * 2));
  }
  const Page& page = display.active();
  buffer.width = width;
  buffer.height = height;
  // Zeroing everything first is what gives the pixels off the screen their attribute 0, since the
  // loop below skips them.
  buffer.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (in_clip_window(left + x, top + y)) {
        buffer.pixels[static_cast<std::size_t>(y) * width + x] = page.at(left + x, top + y);
      }
    }
  }
}

void put_block(DisplayState& display, PointArg point, const BlockBuffer& buffer, CombineMode mode) {
  require_graphics(display, "put_block");
  const Point p = resolve_point(display, point);
  const int width = buffer.width;
  const int height = buffer.height;
  // combine_block reads width * height bytes without checks of its own, so sizes that disagree
  // with the pixels must stop here.
  if (width <= 0 || height <= 0 ||
      buffer.pixels.size() != static_cast<std::size_t>(width) * height) {
    fatal_error("put_block: the buffer holds no saved block");
  }
  // The window is a rectangle, so two opposite corners inside it prove that every pixel between
  // them is inside too.
  if (!in_clip_window(p.x, p.y) || !in_clip_window(p.x + width - 1, p.y + height - 1)) {
    fatal_error("put_block: a block of " + std::to_string(width) + " x " + std::to_string(height) +
                " does not fit on the screen at (" + std::to_string(p.x) + ", " +
                std::to_string(p.y) + ")");
  }
  Page& page = display.active();
  switch (mode) {
    case CombineMode::or_:
      return combine_block(page, p, buffer, [](unsigned under, unsigned b) { return under | b; });
    case CombineMode::and_:
      return combine_block(page, p, buffer, [](unsigned under, unsigned b) { return under & b; });
    case CombineMode::inverted_copy:
      return combine_block(page, p, buffer, [](unsigned, unsigned b) { return ~b; });
    case CombineMode::copy:
      return combine_block(page, p, buffer, [](unsigned, unsigned b) { return b; });
    case CombineMode::xor_:
      return combine_block(page, p, buffer, [](unsigned under, unsigned b) { return under ^ b; });
  }
  // Reached only when mode holds a value outside the enumerators, as each case returns.
  fatal_error("put_block: unknown combine mode " + std::to_string(static_cast<int>(mode)));
}

}  // namespace sundotte
