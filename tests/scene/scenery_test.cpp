// The backdrop: sky bands by row, the sun's rays, the sliding border and fence, and the
// pages that get smoke.
#include "scene/scenery.hpp"

#include <gtest/gtest.h>

#include "scene/lighting.hpp"
#include "scene_fixture.hpp"

namespace sundotte {
namespace {

using test::row_text;
using test::SceneShow;

struct Band {
  int first_row;
  int last_row;
  int attribute;
};

void expect_bands(const SceneShow& s, std::initializer_list<Band> bands) {
  for (int page = 0; page < 8; ++page) {
    for (const Band& band : bands) {
      for (int y = band.first_row; y <= band.last_row; ++y) {
        EXPECT_EQ(s.pixel(page, 300, y), band.attribute) << "page " << page << " row " << y;
      }
    }
  }
}

TEST(SkyAndHouse, NightSkyBandsAndBlackHorizon) {
  SceneShow s;
  SceneShow::settle(s, scene_night);
  draw_sky_and_house(s.show);
  expect_bands(s, {{0, 10, 0}, {11, 29, 1}, {30, 50, 2}, {51, 69, 3}, {70, 89, 4}, {90, 99, 0}});
}

TEST(SkyAndHouse, DawnSkyBandsAndHorizon) {
  SceneShow s;
  SceneShow::settle(s, scene_dawn);
  draw_sky_and_house(s.show);
  expect_bands(s, {{0, 5, 0},
                   {6, 14, 1},
                   {15, 25, 2},
                   {26, 34, 3},
                   {35, 45, 4},
                   {46, 54, 5},
                   {55, 65, 6},
                   {66, 89, 7},
                   {90, 99, 2}});
}

TEST(SkyAndHouse, DaySkyWithYellowRaysTurningFromPageToPage) {
  SceneShow s;
  SceneShow::settle(s, scene_day);
  draw_sky_and_house(s.show);
  expect_bands(s, {{0, 89, 11}, {90, 99, 9}});
  // The ray at 36 degrees on page 0 runs from (68, 15) to (72, 13), in the sun's colour.
  EXPECT_EQ(s.pixel(0, 68, 15), 14);
  EXPECT_EQ(s.pixel(0, 72, 13), 14);
  EXPECT_EQ(s.pixel(0, 73, 13), 11);
  // The ray at 0 degrees ends at (75, 20); on page 1 the first ray is at 4 degrees,
  // a row higher.
  EXPECT_EQ(s.pixel(0, 75, 20), 14);
  EXPECT_EQ(s.pixel(1, 75, 20), 11);
}

TEST(SkyAndHouse, LeavesTheTurnAtTenDegreesAndPageSevenShown) {
  for (i16 kind : {scene_day, scene_night, scene_dawn}) {
    SceneShow s;
    SceneShow::settle(s, kind);
    draw_sky_and_house(s.show);
    Machine reference(s.host, s.captures);
    reference.set_pages(0, 0);
    reference.draw_string("ta10");
    ASSERT_TRUE(s.machine.display().turn.has_value());
    EXPECT_EQ(s.machine.display().turn->c, reference.display().turn->c);
    EXPECT_EQ(s.machine.display().turn->k1, reference.display().turn->k1);
    EXPECT_EQ(s.machine.display().active_page, 7);
    EXPECT_EQ(s.machine.display().visual_page, 7);
  }
}

TEST(GrassBorder, StartsHalfAPixelFurtherRightEachPageRoundedToEven) {
  const int first_x[8] = {0, 0, 1, 2, 2, 2, 3, 4};
  SceneShow s;
  draw_grass_border(s.show);
  for (int page = 0; page < 8; ++page) {
    int leftmost = -1;
    for (int x = 0; x < 320 && leftmost < 0; ++x) {
      for (int y = 95; y <= 101; ++y) {
        if (s.pixel(page, x, y) == 6) leftmost = x;
      }
    }
    EXPECT_EQ(leftmost, first_x[page]) << "page " << page;
  }
}

TEST(Fence, PicketsSlideOnePixelAPage) {
  // Row 80, x 0 to 13, between the rails: '8' grey inside a picket, '0' its edges and
  // the gaps. The first picket starts at x page - 5.
  const char* rows[8] = {
      "00008880000088",  // page 0: the picket at -5 is wholly clipped
      "00000888000008",  // 1
      "80000088800000",  // 2: only the right part of the picket at -3 shows
      "88000008880000",  // 3
      "88800000888000",  // 4
      "08880000088800",  // 5: the first picket starts at x 0
      "00888000008880",  // 6
      "00088800000888",  // 7
  };
  SceneShow s;
  draw_fence(s.show);
  for (int page = 0; page < 8; ++page) {
    EXPECT_EQ(row_text(s.machine.display().pages[page], 80, 0, 14), rows[page]) << "page " << page;
  }
  // The rails: four grey rows from the first column on.
  for (int y : {69, 72, 89, 92}) EXPECT_EQ(s.pixel(0, 1, y), 8) << y;
}

TEST(SmokePuffs, OnlyOnPagesZeroOneTwoFourAndSix) {
  SceneShow s;
  s.machine.draw_string("ta351");
  draw_smoke_puffs(s.show);
  const bool smoke[8] = {true, true, true, false, true, false, true, false};
  for (int page = 0; page < 8; ++page) {
    EXPECT_EQ(!s.page_blank(page), smoke[page]) << "page " << page;
  }
}

}  // namespace
}  // namespace sundotte
