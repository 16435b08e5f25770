// The scene kind and the lawn colours: settled once at the start of the scene.
#pragma once

#include "display/types.hpp"
#include "frame/settings.hpp"

namespace sundotte {

// The scene kinds once settled.
inline constexpr i16 scene_day = 0;
inline constexpr i16 scene_night = 1;
inline constexpr i16 scene_dawn = 2;

// The /S value the clock gives for a time of day in seconds since midnight:
// 1 day, 2 night, 3 dawn (the evening twilight shows the dawn scene too).
i16 scene_kind_from_clock(float time_of_day);

// Turns the /S value into the scene kind (0 day, 1 night, 2 dawn): /S0 chooses from
// the clock, values outside 0 to 3 give the day.
void settle_scene_kind(Settings& settings, float time_of_day);

// Gives each lawn level that was not set the default of the scene kind, red first.
void settle_lawn_levels(Settings& settings);

// The lawn ramp: entry a of DAC entries 0 to 7 is a times the lawn colour.
Rgb lawn_ramp_entry(const Settings& settings, i16 a);

}  // namespace sundotte
