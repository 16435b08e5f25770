// The options after reading: every field zero at program start.
#pragma once

#include <cstdint>

namespace sundotte {

struct Settings {
  std::int16_t text_step = 0;
  std::int16_t skip_story = 0;
  std::int16_t scene_kind = 0;
  float anim_seconds = 0.0f;
  std::int16_t lawn_red = 0;
  std::int16_t lawn_green = 0;
  std::int16_t lawn_blue = 0;
};

}  // namespace sundotte
