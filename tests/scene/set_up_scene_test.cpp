// The whole set-up: the lawn ramp it writes, the key during the title, the ghost the
// story left, and the same frames on every run.
#include "scene/set_up_scene.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "display/clock.hpp"
#include "scene/ghost.hpp"
#include "scene_fixture.hpp"

namespace sundotte {
namespace {

using test::SceneShow;

// What a run shows at its first key poll (the end of the far lawn's first row) and in
// the end.
struct SceneRun {
  int status = -1;
  int polls = 0;
  Settings settings_at_first_poll;
  std::array<Rgb, 8> ramp{};
  std::vector<Page> pages_at_first_poll;
  std::vector<Page> pages_at_animation;
  std::vector<std::string> trace;
  std::vector<std::uint8_t> ghost;
};

SceneRun run_scene(const Settings& settings, std::uint32_t start_tick = 0,
                   std::optional<std::uint32_t> key_at = std::nullopt) {
  SceneShow s(start_tick,
              key_at ? std::vector<std::uint32_t>{*key_at} : std::vector<std::uint32_t>{});
  s.show.settings = settings;
  SceneRun run;
  s.watch.on_event = [&](std::string_view kind, std::string_view) {
    if (kind != "poll" || run.polls++ != 0) return;
    run.settings_at_first_poll = s.show.settings;
    for (int a = 0; a < 8; ++a) run.ramp[a] = s.machine.display().dac[a];
    run.pages_at_first_poll = s.machine.display().pages;
  };
  run.status = s.run_to_end([&] { set_up_scene(s.show); });
  run.pages_at_animation = s.watch.pages_at_animation;
  run.trace = s.trace.lines;
  run.ghost = s.show.ghost_block.pixels;
  return run;
}

Settings scene_options(i16 s_option, i16 red = 0, i16 green = 0, i16 blue = 0) {
  Settings settings;
  settings.skip_story = 1;
  settings.scene_kind = s_option;
  settings.lawn_red = red;
  settings.lawn_green = green;
  settings.lawn_blue = blue;
  return settings;
}

TEST(SetUpScene, WritesTheLawnRampOfTheSceneKindAndOptions) {
  struct Case {
    const char* options;
    Settings settings;
    Rgb base;  // entry a holds a times this
  };
  const Case cases[] = {
      {"/S1", scene_options(1), {2, 7, 1}},
      {"/S2", scene_options(2), {1, 2, 6}},
      {"/S3", scene_options(3), {5, 2, 0}},  // no blue at dawn unless /B
      {"/S2/R8", scene_options(2, 8), {8, 2, 6}},
      {"/S3/B3", scene_options(3, 0, 0, 3), {5, 2, 3}},
      {"/S1/R1/V1/B1", scene_options(1, 1, 1, 1), {1, 1, 1}},
  };
  for (const Case& c : cases) {
    const SceneRun run = run_scene(c.settings, 0, 0);
    ASSERT_EQ(run.polls, 1) << c.options;
    for (int a = 0; a < 8; ++a) {
      const Rgb expected{static_cast<std::uint8_t>(a * c.base.r),
                         static_cast<std::uint8_t>(a * c.base.g),
                         static_cast<std::uint8_t>(a * c.base.b)};
      EXPECT_EQ(run.ramp[a], expected) << c.options << " entry " << a;
    }
  }
}

TEST(SetUpScene, EntrySevenOfTheDefaultsAndOfTheExamples) {
  EXPECT_EQ(run_scene(scene_options(1), 0, 0).ramp[7], (Rgb{14, 49, 7}));
  EXPECT_EQ(run_scene(scene_options(2), 0, 0).ramp[7], (Rgb{7, 14, 42}));
  EXPECT_EQ(run_scene(scene_options(3), 0, 0).ramp[7], (Rgb{35, 14, 0}));
  EXPECT_EQ(run_scene(scene_options(2, 8), 0, 0).ramp[7], (Rgb{56, 14, 42}));
  EXPECT_EQ(run_scene(scene_options(3, 0, 0, 3), 0, 0).ramp[7], (Rgb{35, 14, 21}));
}

TEST(SetUpScene, WithoutSChoosesFromTheClockAtTheStartOfTheSetUp) {
  struct Case {
    std::uint32_t hundredths;
    i16 scene_kind;
  };
  const Case cases[] = {
      {0, 1},                  // 00:00 night
      {(4 * 3600) * 100, 2},   // 04:00 dawn
      {(12 * 3600) * 100, 0},  // noon day
      {(18 * 3600) * 100, 2},  // 18:00 the evening uses the dawn scene
      {(21 * 3600) * 100, 1},  // 21:00 night
  };
  for (const Case& c : cases) {
    const SceneRun run = run_scene(scene_options(0), start_tick(c.hundredths), 0);
    EXPECT_EQ(run.settings_at_first_poll.scene_kind, c.scene_kind) << c.hundredths;
  }
}

TEST(SetUpScene, AKeyDuringTheTitleEndsTheShowAfterTheFirstRowOfFarGrass) {
  const SceneRun run = run_scene(scene_options(1), 0, 10);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.polls, 1);
  // The title's pause ended at the key, not after its 55 ticks.
  ASSERT_EQ(run.pages_at_first_poll.size(), 8u);
  for (int page = 0; page < 8; ++page) {
    const Page& p = run.pages_at_first_poll[page];
    // Blades of the first row (base line 102) in the lawn's attributes 1 and 2, where
    // only the border and the fence stood; below the fence nothing yet.
    int blades = 0;
    for (int y = 100; y <= 102; ++y) {
      for (int x = 0; x < 320; ++x) blades += p.at(x, y) == 1 || p.at(x, y) == 2;
    }
    EXPECT_GT(blades, 0) << "page " << page;
    for (int y = 106; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) ASSERT_EQ(p.at(x, y), 0) << page << " " << x << "," << y;
    }
  }
  // The show ended with the wipe a few ticks later: the pause was cut short.
  ASSERT_FALSE(run.trace.empty());
  EXPECT_LT(std::stoi(run.trace.back()), 30) << run.trace.back();
}

TEST(SetUpScene, KeepsTheGhostTheStoryDrew) {
  // The story, shown with /S3, drew the ghost in attribute 7 before the scene kind was
  // settled; the set-up does not draw it again.
  SceneShow story;
  story.show.settings.scene_kind = 3;
  draw_ghost(story.show);
  Settings settings = scene_options(3);
  settings.skip_story = 0;

  SceneShow s(0, {0});
  s.show.settings = settings;
  s.show.ghost_block = story.show.ghost_block;
  s.run_to_end([&] { set_up_scene(s.show); });
  for (std::uint8_t p : s.show.ghost_block.pixels) ASSERT_TRUE(p == 0 || p == 7);
}

TEST(SetUpScene, TwoRunsGiveTheSamePagesAndTrace) {
  for (const i16 kind : {i16{1}, i16{2}, i16{3}}) {
    Settings settings = scene_options(kind);
    settings.anim_seconds = 1.0f;
    const SceneRun first = run_scene(settings, 1000);
    const SceneRun second = run_scene(settings, 1000);
    EXPECT_EQ(first.status, 0);
    ASSERT_EQ(first.pages_at_animation.size(), 8u);
    for (int page = 0; page < 8; ++page) {
      EXPECT_TRUE(first.pages_at_animation[page].pixels == second.pages_at_animation[page].pixels)
          << "kind " << kind << " page " << page;
    }
    EXPECT_EQ(first.trace, second.trace);
    // A poll after every row of grass, then one a frame for a second.
    EXPECT_GE(first.polls, 3 * 24 + 4 * 32 + 18) << kind;
    EXPECT_LE(first.polls, 3 * 24 + 4 * 32 + 19) << kind;
  }
}

}  // namespace
}  // namespace sundotte
