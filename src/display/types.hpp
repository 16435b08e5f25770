// Value types shared by the display services and their callers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sundotte {

using i16 = std::int16_t;

struct Point {
  i16 x = 0;
  i16 y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// One DAC entry: three 6-bit intensities.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A point as a drawing service is given it: absolute, a step from the pen, or two reals.
struct PointArg {
  enum class Form { absolute, relative, reals };
  Form form = Form::absolute;
  i16 x = 0;
  i16 y = 0;
  float real_x = 0.0f;
  float real_y = 0.0f;
};

inline PointArg at(i16 x, i16 y) {
  return {PointArg::Form::absolute, x, y, 0.0f, 0.0f};
}
inline PointArg step(i16 dx, i16 dy) {
  return {PointArg::Form::relative, dx, dy, 0.0f, 0.0f};
}
inline PointArg at_reals(float x, float y) {
  return {PointArg::Form::reals, 0, 0, x, y};
}

// draw_line's kind: 0 a line, 1 a box outline, 2 a filled box.
enum class LineKind { line = 0, box = 1, filled_box = 2 };

inline constexpr i16 solid_style = -1;  // all 16 bits of the line pattern set
inline constexpr i16 default_colour = -1;

enum class CombineMode { or_ = 0, and_ = 1, inverted_copy = 2, copy = 3, xor_ = 4 };

// What save_block stores and put_block reads. capacity_words is the size of the
// program's array in 16-bit words, against which a saved rectangle must fit.
struct BlockBuffer {
  explicit BlockBuffer(std::size_t words) : capacity_words(words) {}
  std::size_t capacity_words;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, one attribute a pixel
};

}  // namespace sundotte
