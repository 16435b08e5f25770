#include "host/window/window_geometry.hpp"

#include <algorithm>

namespace sundotte {

namespace {

constexpr Size four_three_unit{320, 240};
constexpr Size square_unit{320, 200};

int ceil_div(int a, int b) {
  return (a + b - 1) / b;
}

}  // namespace

PictureFit fit_picture(Size output, Size source, bool four_three) {
  const Size shape = four_three ? Size{4, 3} : source;
  PictureFit fit;
  if (output.width <= 0 || output.height <= 0 || source.width <= 0 || source.height <= 0) {
    return fit;
  }
  // Wider than the shape: full height, bars left and right; otherwise full width.
  const long long wide = 1LL * output.width * shape.height;
  const long long tall = 1LL * output.height * shape.width;
  if (wide >= tall) {
    fit.height = output.height;
    fit.width = static_cast<int>((tall + shape.height / 2) / shape.height);
  } else {
    fit.width = output.width;
    fit.height = static_cast<int>((wide + shape.width / 2) / shape.width);
  }
  fit.width = std::max(fit.width, 1);
  fit.height = std::max(fit.height, 1);
  fit.x = (output.width - fit.width) / 2;
  fit.y = (output.height - fit.height) / 2;
  fit.prescale_x = std::max(1, ceil_div(fit.width, source.width));
  fit.prescale_y = std::max(1, ceil_div(fit.height, source.height));
  return fit;
}

Size window_size(int scale, bool four_three) {
  const Size unit = four_three ? four_three_unit : square_unit;
  return {unit.width * scale, unit.height * scale};
}

int largest_scale(Size usable, bool four_three) {
  const Size unit = four_three ? four_three_unit : square_unit;
  return std::max(1, std::min(usable.width / unit.width, usable.height / unit.height));
}

int default_scale(Size usable, bool four_three) {
  return largest_scale({usable.width * 9 / 10, usable.height * 9 / 10}, four_three);
}

}  // namespace sundotte
