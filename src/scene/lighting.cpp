// The scene kind from /S or the clock, and the lawn colours for it.
#include "scene/lighting.hpp"

#include <array>
#include <cstdint>

namespace sundotte {

namespace {

// Thresholds in seconds since midnight; each belongs to the interval it begins.
constexpr float four_oclock = 14400.0f;
constexpr float seven_oclock = 25200.0f;
constexpr float half_past_five_pm = 63000.0f;
constexpr float eight_pm = 72000.0f;

constexpr i16 clock_day = 1;
constexpr i16 clock_night = 2;
constexpr i16 clock_dawn = 3;

struct LawnLevels {
  i16 red;
  i16 green;
  i16 blue;
};

// Default levels by scene kind: day, night, dawn.
constexpr std::array<LawnLevels, 3> default_lawn_levels{{{2, 7, 1}, {1, 2, 6}, {5, 2, 0}}};

}  // namespace

i16 scene_kind_from_clock(float time_of_day) {
  if (time_of_day < four_oclock) return clock_night;
  if (time_of_day < seven_oclock) return clock_dawn;
  if (time_of_day < half_past_five_pm) return clock_day;
  if (time_of_day < eight_pm) return clock_dawn;
  return clock_night;
}

void settle_scene_kind(Settings& settings, float time_of_day) {
  if (settings.scene_kind == 0) settings.scene_kind = scene_kind_from_clock(time_of_day);
  if (settings.scene_kind < 0 || settings.scene_kind > 3) settings.scene_kind = clock_day;
  settings.scene_kind = static_cast<i16>(settings.scene_kind - 1);
}

void settle_lawn_levels(Settings& settings) {
  const LawnLevels& defaults = default_lawn_levels[static_cast<std::size_t>(settings.scene_kind)];
  if (settings.lawn_red == 0) settings.lawn_red = defaults.red;
  if (settings.lawn_green == 0) settings.lawn_green = defaults.green;
  if (settings.lawn_blue == 0) settings.lawn_blue = defaults.blue;
}

Rgb lawn_ramp_entry(const Settings& settings, i16 a) {
  return {static_cast<std::uint8_t>(a * settings.lawn_red),
          static_cast<std::uint8_t>(a * settings.lawn_green),
          static_cast<std::uint8_t>(a * settings.lawn_blue)};
}

}  // namespace sundotte
