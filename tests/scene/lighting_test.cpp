// The scene kind from /S or the time of day, and the lawn levels of each kind.
#include "scene/lighting.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace sundotte {
namespace {

struct ClockCase {
  float seconds;
  i16 clock_value;  // 1 day, 2 night, 3 dawn
};

TEST(SceneKindFromClock, EachThresholdBelongsToTheIntervalItBegins) {
  const ClockCase cases[] = {
      {0.0f, 2},       // 00:00:00.00 night
      {14399.99f, 2},  // 03:59:59.99
      {14400.0f, 3},   // 04:00:00.00 dawn
      {25199.99f, 3},  // 06:59:59.99
      {25200.0f, 1},   // 07:00:00.00 day
      {62999.99f, 1},  // 17:29:59.99
      {63000.0f, 3},   // 17:30:00.00 the evening uses the dawn scene
      {71999.99f, 3},  // 19:59:59.99
      {72000.0f, 2},   // 20:00:00.00 night
      {86399.99f, 2},  // 23:59:59.99
  };
  for (const ClockCase& c : cases) {
    EXPECT_EQ(scene_kind_from_clock(c.seconds), c.clock_value) << c.seconds;
  }
}

struct SettleCase {
  i16 s_option;
  float seconds;
  i16 scene_kind;  // settled: 0 day, 1 night, 2 dawn
};

TEST(SettleSceneKind, SOptionOrClockThenOddValuesGiveTheDay) {
  const SettleCase cases[] = {
      {0, 3600.0f, 1},   // no /S, 01:00: night
      {0, 43200.0f, 0},  // no /S, noon: day
      {0, 64800.0f, 2},  // no /S, 18:00: dawn
      {1, 3600.0f, 0},  {2, 43200.0f, 1}, {3, 43200.0f, 2},
      {4, 3600.0f, 0},  {7, 3600.0f, 0},  {-1, 3600.0f, 0},
  };
  for (const SettleCase& c : cases) {
    Settings settings;
    settings.scene_kind = c.s_option;
    settle_scene_kind(settings, c.seconds);
    EXPECT_EQ(settings.scene_kind, c.scene_kind) << "/S" << c.s_option << " at " << c.seconds;
  }
}

}  // namespace
}  // namespace sundotte
