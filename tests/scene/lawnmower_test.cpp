// The lawnmower: the body's pen path, the wheels on every page, the angle it leaves.
#include "scene/lawnmower.hpp"

#include <gtest/gtest.h>

#include "display/random.hpp"
#include "scene/lighting.hpp"
#include "scene_fixture.hpp"

namespace sundotte {
namespace {

using test::SceneShow;

TEST(LawnmowerBody, LeavesThePenAtTheSamePointWhateverTheEngineLift) {
  for (const i16 lift : {i16{0}, i16{1}}) {
    SceneShow s;
    s.machine.draw_string("ta351");  // the tread marks of the page before leave an angle
    s.show.engine_lift = lift;
    draw_lawnmower_body(s.show);
    EXPECT_EQ(s.machine.display().pen, (Point{181, 135})) << "engine_lift " << lift;
  }
}

int count_in(const SceneShow& s, int page, int attribute, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += s.pixel(page, x, y) == attribute;
  }
  return n;
}

class DrawnLawnmower : public ::testing::TestWithParam<i16> {
 protected:
  void SetUp() override {
    SceneShow::settle(s, GetParam());
    draw_lawnmower(s.show);
  }
  SceneShow s;
};

TEST_P(DrawnLawnmower, WhiteTyresBlackHubsAndTheCornerPointBlackOnEveryPage) {
  for (int page = 0; page < 8; ++page) {
    const int lift = page < 4 ? 1 : 0;
    // Both tyres are filled, the rear one too although its fill point is not 5 but
    // 6 or 4 pixels below its centre.
    EXPECT_GT(count_in(s, page, 15, 98, 133 + lift, 122, 157 + lift), 150)
        << "front, page " << page;
    EXPECT_GT(count_in(s, page, 15, 183, 134 - lift, 207, 158 - lift), 150)
        << "rear, page " << page;
    EXPECT_EQ(s.pixel(page, 110, 145), 0) << page;
    EXPECT_EQ(s.pixel(page, 195, 145), 0) << page;
    EXPECT_EQ(s.pixel(page, 124, 128), 0) << page;
  }
}

TEST_P(DrawnLawnmower, LeavesTheTurnAt351DegreesAndPageSevenShown) {
  Machine reference(s.host, s.captures);
  reference.set_pages(0, 0);
  reference.draw_string("ta351");
  ASSERT_TRUE(s.machine.display().turn.has_value());
  EXPECT_EQ(s.machine.display().turn->c, reference.display().turn->c);
  EXPECT_EQ(s.machine.display().turn->k1, reference.display().turn->k1);
  EXPECT_EQ(s.machine.display().turn->k2, reference.display().turn->k2);
  EXPECT_EQ(s.machine.display().active_page, 7);
  EXPECT_EQ(s.machine.display().visual_page, 7);
}

TEST_P(DrawnLawnmower, TakesOneRandomNumberAPage) {
  Random reference;
  for (int k = 0; k < 8; ++k) reference.next(1.0f);
  EXPECT_EQ(s.machine.next_random(1.0f), reference.next(1.0f));
}

INSTANTIATE_TEST_SUITE_P(SceneKinds, DrawnLawnmower,
                         ::testing::Values(scene_day, scene_night, scene_dawn));

TEST(Lawnmower, BodyColoursByDayAndOtherwise) {
  // The engine block's fill (step 5, at (126, 146)) is 12 by day, 4 at night and dawn.
  const i16 expected[3] = {12, 4, 4};
  for (i16 kind : {scene_day, scene_night, scene_dawn}) {
    SceneShow s;
    SceneShow::settle(s, kind);
    draw_lawnmower(s.show);
    for (int page = 0; page < 8; ++page) {
      EXPECT_EQ(s.pixel(page, 126, 146), expected[kind]) << "kind " << kind << " page " << page;
    }
  }
}

}  // namespace
}  // namespace sundotte
