// The title: where its letters stand, what is saved, and its share of random numbers.
#include "scene/title.hpp"

#include <gtest/gtest.h>

#include "display/random.hpp"
#include "scene_fixture.hpp"

namespace sundotte {
namespace {

using test::SceneShow;

TEST(TitleFillPoints, FollowTheOriginsIncludingThePixelTheUAdds) {
  const std::array<Point, 15> expected{{{3, 184},
                                        {23, 184},
                                        {42, 180},
                                        {56, 180},
                                        {90, 180},
                                        {106, 180},
                                        {129, 180},
                                        {151, 180},
                                        {163, 180},
                                        {190, 180},
                                        {209, 180},
                                        {224, 180},
                                        {244, 183},
                                        {259, 183},
                                        {274, 183}}};
  EXPECT_EQ(title_fill_points(), expected);
}

class DrawnTitle : public ::testing::Test {
 protected:
  void SetUp() override { draw_title(s.show); }
  SceneShow s;
};

TEST_F(DrawnTitle, EveryLetterOfTheBottomLineIsFilledInsideItsOutline) {
  for (Point p : title_fill_points()) {
    EXPECT_EQ(s.pixel(0, p.x, p.y), 11) << "(" << p.x << ", " << p.y << ")";
  }
  // The outline starts at each origin on the base line; the U leaves the pen one pixel
  // right of its own, so the N that follows starts at 127, not 126.
  for (int origin_x : {0, 15, 40, 55, 85, 108, 127, 147, 164, 186, 205, 223, 243, 258, 273}) {
    EXPECT_EQ(s.pixel(0, origin_x, 185), 7) << origin_x;
  }
  EXPECT_EQ(s.pixel(0, 126, 184), 0);  // left of the N's stem: background
  EXPECT_EQ(s.pixel(0, 127, 184), 7);
}

TEST_F(DrawnTitle, TheBackgroundIsBlackAndTheSpecklesOnlyInsideTheTopLetters) {
  int specks_in_letters = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const int p = s.pixel(0, x, y);
      EXPECT_TRUE(p == 0 || p == 6 || p == 7 || p == 11) << p;
      if (p == 6) {
        ++specks_in_letters;
        EXPECT_LE(y, 35) << x;  // inside the top line, whose letters end at y 35
        EXPECT_LE(x, 187) << y;
      }
    }
  }
  EXPECT_GT(specks_in_letters, 100);
}

TEST_F(DrawnTitle, SavesBothLinesAndTurnsTheOutlinesRed) {
  EXPECT_EQ(s.show.title_top_block.width, 191);
  EXPECT_EQ(s.show.title_top_block.height, 37);
  EXPECT_EQ(s.show.title_bottom_block.width, 281);
  EXPECT_EQ(s.show.title_bottom_block.height, 28);
  EXPECT_EQ(s.machine.display().dac[7], (Rgb{60, 0, 0}));
  EXPECT_EQ(s.machine.display().active_page, 0);
  EXPECT_EQ(s.machine.display().visual_page, 0);
}

TEST_F(DrawnTitle, TakesTheFirst4966RandomNumbers) {
  Random reference;
  for (int k = 0; k < 26 * 191; ++k) reference.next(1.0f);
  EXPECT_EQ(s.machine.next_random(1.0f), reference.next(1.0f));
}

}  // namespace
}  // namespace sundotte
