#include "host/window/window_geometry.hpp"

#include <gtest/gtest.h>

namespace sundotte {
namespace {

TEST(WindowGeometry, ThePictureFillsTheLargestRectangleOfItsAspectWithAWholePrescale) {
  struct Case {
    Size output;
    Size source;
    bool four_three;
    PictureFit fit;
  };
  const Size graphics{320, 200};
  const Size text{720, 400};
  for (const Case& c : {
           // --scale=3: 3 columns a pixel, 3.6 rows smoothed down from 4.
           Case{{960, 720}, graphics, true, {0, 0, 960, 720, 3, 4}},
           Case{{960, 720}, text, true, {0, 0, 960, 720, 2, 2}},
           // A HiDPI drawable twice the window's size.
           Case{{1920, 1440}, graphics, true, {0, 0, 1920, 1440, 6, 8}},
           // Full screen: bars above and below, or left and right.
           Case{{1280, 1024}, graphics, true, {0, 32, 1280, 960, 4, 5}},
           Case{{1920, 1080}, graphics, true, {240, 0, 1440, 1080, 5, 6}},
           // Square pixels: the graphics screen at exactly twice its size, the text screen
           // at its own 9:5 with bars.
           Case{{640, 400}, graphics, false, {0, 0, 640, 400, 2, 2}},
           Case{{640, 400}, text, false, {0, 22, 640, 356, 1, 1}},
           // A window smaller than the picture: no prescale, the smooth scale shrinks it.
           Case{{160, 120}, graphics, true, {0, 0, 160, 120, 1, 1}},
       }) {
    EXPECT_EQ(fit_picture(c.output, c.source, c.four_three), c.fit)
        << c.output.width << "x" << c.output.height << " from " << c.source.width << "x"
        << c.source.height;
  }
}

TEST(WindowGeometry, AnEmptyOutputShowsNothing) {
  EXPECT_EQ(fit_picture({0, 0}, {320, 200}, true).width, 0);
}

TEST(WindowGeometry, WindowSizesAndTheDefaultScale) {
  EXPECT_EQ(window_size(3, true), (Size{960, 720}));
  EXPECT_EQ(window_size(2, false), (Size{640, 400}));
  EXPECT_EQ(default_scale({1280, 1024}, true), 3);
  EXPECT_EQ(default_scale({1920, 1080}, true), 4);
  EXPECT_EQ(default_scale({1920, 1080}, false), 4);
  EXPECT_EQ(default_scale({640, 480}, true), 1);
  EXPECT_EQ(default_scale({100, 100}, true), 1);
  // --scale=N is kept within the screen: 1366 x 768 takes a 4:3 window of 3 at most.
  EXPECT_EQ(largest_scale({1366, 768}, true), 3);
  EXPECT_EQ(largest_scale({1366, 768}, false), 3);
  EXPECT_EQ(largest_scale({960, 720}, true), 3);
  EXPECT_EQ(largest_scale({959, 720}, true), 2);
  EXPECT_EQ(largest_scale({100, 100}, true), 1);
}

}  // namespace
}  // namespace sundotte
