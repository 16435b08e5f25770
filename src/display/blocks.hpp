// Saving a rectangle of the active page into a block buffer, and putting it back.
#pragma once

#include <cstdint>

#include "display/display_state.hpp"
#include "display/types.hpp"

namespace sundotte {

// The bytes a rectangle takes in the machine's layout: width and height, then each row
// as four bit planes of ceil(width / 8) bytes.
std::int64_t block_layout_bytes(std::int64_t width, std::int64_t height);

// Stores the rectangle with these opposite corners. Its size in the machine's layout,
// 4 + height x 4 x ceil(width / 8) bytes, must fit the buffer. Pixels off the screen
// are stored as attribute 0.
void save_block(DisplayState& display, PointArg first, PointArg second, BlockBuffer& buffer);

// Combines the saved rectangle with the page, its top left corner at the point. The
// whole rectangle must lie on the screen; otherwise nothing is drawn and it is fatal.
void put_block(DisplayState& display, PointArg point, const BlockBuffer& buffer, CombineMode mode);

}  // namespace sundotte
