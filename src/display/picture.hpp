// The picture as the monitor shows it: the visual page (or the text screen) with the
// colour each attribute shows through the attribute table and the DAC.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "display/display_state.hpp"

namespace sundotte {

inline constexpr int text_cell_width = 9;  // the ninth column is blank
inline constexpr int text_cell_height = 16;

struct ShownPicture {
  int width = 0;   // 320 in the graphics mode, 720 on the text screen
  int height = 0;  // 200, or 400
  bool text_screen = false;
  std::vector<std::uint8_t> pixels;  // attribute 0-15 a pixel, row by row
  std::array<Rgb, 16> palette{};     // the 6-bit colour each attribute shows
  friend bool operator==(const ShownPicture&, const ShownPicture&) = default;
};

ShownPicture shown_picture(const DisplayState& display);

// The colour each attribute shows: the DAC entry its attribute table entry names.
std::array<Rgb, 16> attribute_colours(const DisplayState& display);

// A 6-bit intensity as an 8-bit one: (v * 255 + 31) / 63.
inline std::uint8_t to_8bit(std::uint8_t v) {
  return static_cast<std::uint8_t>((v * 255 + 31) / 63);
}

}  // namespace sundotte
