// The three forms of a point argument; whichever is given becomes the pen at once.
#include "display/point_arg.hpp"

#include <cstdint>

#include "display/numbers.hpp"

namespace sundotte {

namespace {

// 16-bit addition as the machine does it: the sum keeps its low 16 bits.
i16 add_wrapping(i16 a, i16 b) {
  return static_cast<i16>(
      static_cast<std::uint16_t>(static_cast<std::uint16_t>(a) + static_cast<std::uint16_t>(b)));
}

}  // namespace

Point resolve_point(DisplayState& display, PointArg point) {
  Point p;
  switch (point.form) {
    case PointArg::Form::absolute:
      p = {point.x, point.y};
      break;
    case PointArg::Form::relative:
      p = {add_wrapping(display.pen.x, point.x), add_wrapping(display.pen.y, point.y)};
      break;
    case PointArg::Form::reals:
      p = {point_coordinate(point.real_x), point_coordinate(point.real_y)};
      break;
  }
  display.pen = p;
  display.fraction_x = 128;
  display.fraction_y = 128;
  return p;
}

}  // namespace sundotte
