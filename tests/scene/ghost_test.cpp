// The ghost: its colour by scene_kind at the moment of the call, and its bobbing place.
#include "scene/ghost.hpp"

#include <gtest/gtest.h>

#include "scene/lighting.hpp"
#include "scene/title.hpp"
#include "scene_fixture.hpp"

namespace sundotte {
namespace {

using test::SceneShow;

// The attributes found in the saved ghost, by the value of scene_kind when it is drawn.
TEST(DrawGhost, ColourFollowsSceneKindAtTheMomentOfTheCall) {
  struct Case {
    i16 scene_kind;
    int colour;
  };
  // 0 to 2 as the set-up settles them; 3 and 5 as the story may find /S values.
  const Case cases[] = {{0, 6}, {1, 15}, {2, 15}, {3, 7}, {5, 7}};
  for (const Case& c : cases) {
    SceneShow s;
    s.show.settings.scene_kind = c.scene_kind;
    draw_ghost(s.show);
    const BlockBuffer& ghost = s.show.ghost_block;
    ASSERT_EQ(ghost.width, 86);
    ASSERT_EQ(ghost.height, 151);
    int figure = 0;
    for (std::uint8_t p : ghost.pixels) {
      EXPECT_TRUE(p == 0 || p == c.colour) << "scene_kind " << c.scene_kind << ": " << int(p);
      figure += p != 0;
    }
    EXPECT_GT(figure, 2000) << c.scene_kind;
    EXPECT_TRUE(s.page_blank(0));
    EXPECT_EQ(s.machine.display().active_page, 0);
    EXPECT_EQ(s.machine.display().visual_page, 7);
  }
}

// Each page filled with white: the ghost of attribute 15 is cut into it as black.
TEST(PlaceGhost, TopOfTheGhostBobsFromPageToPage) {
  const int top_y[8] = {7, 6, 5, 4, 5, 6, 7, 8};
  SceneShow s;
  SceneShow::settle(s, scene_night);
  draw_ghost(s.show);
  for (i16 page = 0; page < 8; ++page) {
    s.machine.set_pages(page, 7);
    s.machine.draw_line(at(0, 0), at(319, 199), 15, solid_style, LineKind::filled_box);
  }
  place_ghost(s.show);
  for (int page = 0; page < 8; ++page) {
    int top = -1;
    int left = 320;
    int right = -1;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (s.pixel(page, x, y) != 0) continue;
        if (top < 0) top = y;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    EXPECT_EQ(top, top_y[page]) << "page " << page;
    EXPECT_GE(left, 234) << page;
    EXPECT_LE(right, 319) << page;
  }
}

TEST(PlaceTitle, TopLineLowerAtNightAndTheCounterLeftAtEight) {
  struct Case {
    i16 kind;
    Point top_line;
  };
  for (const Case& c :
       {Case{scene_day, {5, 10}}, Case{scene_night, {2, 29}}, Case{scene_dawn, {5, 10}}}) {
    SceneShow s;
    SceneShow::settle(s, c.kind);
    draw_title(s.show);
    // The title's D starts at the bottom block's row 27, column 0, in attribute 7.
    for (i16 page = 0; page < 8; ++page) {
      s.machine.set_pages(page, 7);
      s.machine.draw_line(at(0, 0), at(319, 199), 15, solid_style, LineKind::filled_box);
    }
    place_title(s.show);
    EXPECT_EQ(s.show.page_counter, 8);
    for (int page = 0; page < 8; ++page) {
      // White AND NOT the outline's 7 gives 8; AND NOT the fills' 11 gives 4.
      EXPECT_EQ(s.pixel(page, 15 + 0, 163 + 27), 8) << page;                   // the D's origin
      EXPECT_EQ(s.pixel(page, 15 + 3, 163 + 26), 4) << page;                   // inside the D
      EXPECT_EQ(s.pixel(page, c.top_line.x, c.top_line.y + 10), 8) << c.kind;  // the L
      EXPECT_EQ(s.pixel(page, c.top_line.x, c.top_line.y + 9), 15) << c.kind;
    }
  }
}

}  // namespace
}  // namespace sundotte
