/*
 * Drives a ScreenFeed against a screen that keeps the pictures it is given. The first test
 * presents a display, presents it again, changes it, calls show_ran() and presents once more,
 * checking the returned flag against what reached the screen. The second asks for the picture
 * directly and checks that it is held until show_ran(). That call is therefore needed between a
 * change to the display and the next look at it.
 */
#include "host/realtime/screen_feed.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "display/screen.hpp"
#include "screen_under_test.hpp"
#include "support/graphics_mode.hpp"

namespace sundotte {
namespace {

using test::in_graphics_mode;
using test::ScreenUnderTest;

// Each change is made after the screen was given the display as it stood.
TEST(ScreenFeed, PresentsWhatTheMonitorWouldShowDifferentlyAndNothingElse) {
  // The attribute case needs a cell with a character in it: recolouring a blank cell alters
  // nothing visible, as the blank cell case below expects.
  const auto with_x = [] {
    DisplayState display = start_up_display();
    display.text_screen.at(1, 1).character = 'x';
    return display;
  };
  struct Case {
    const char* what;
    std::function<DisplayState()> start;
    std::function<void(DisplayState&)> change;
    bool changed;
  };
  for (const Case& c : {
           Case{"nothing", in_graphics_mode, [](DisplayState&) {}, false},
           Case{"a pixel of the shown page", in_graphics_mode,
                [](DisplayState& d) { d.pages[0].at(319, 199) = 4; }, true},
           Case{"a pixel of a page not shown", in_graphics_mode,
                [](DisplayState& d) { d.pages[3].at(0, 0) = 4; }, false},
           Case{"the shown page, to one that differs", in_graphics_mode,
                [](DisplayState& d) {
                  // Drawn on page 2 before the flip, so that the page turned to is not a copy of
                  // the one already presented.
                  d.pages[2].at(10, 10) = 1;
                  d.visual_page = 2;
                },
                true},
           Case{"the shown page, to one just like it", in_graphics_mode,
                [](DisplayState& d) { d.visual_page = 6; }, false},
           Case{"a DAC entry an attribute shows", in_graphics_mode,
                [](DisplayState& d) {
                  d.dac[20] = Rgb{1, 2, 3};
                },
                true},
           Case{"a DAC entry no attribute shows", in_graphics_mode,
                [](DisplayState& d) {
                  d.dac[12] = Rgb{1, 2, 3};
                },
                false},
           Case{"a cell of the text screen", start_up_display,
                [](DisplayState& d) { d.text_screen.at(25, 80).character = 'x'; }, true},
           Case{"a cell's attribute", with_x,
                [](DisplayState& d) { d.text_screen.at(1, 1).attribute = 2; }, true},
           Case{"the attribute of a blank cell", start_up_display,
                [](DisplayState& d) { d.text_screen.at(25, 1).attribute = 2; }, false},
           Case{"the graphics page under the text screen", start_up_display,
                [](DisplayState& d) { d.pages[0].at(5, 5) = 9; }, false},
           Case{"the mode", in_graphics_mode, [](DisplayState& d) { restore_text_screen(d); },
                true},
       }) {
    DisplayState display = c.start();
    ScreenUnderTest screen;
    ScreenFeed feed(screen);
    // The first call must present whatever the display holds, since there is no earlier picture to
    // compare with.
    EXPECT_TRUE(feed.present_if_changed(display)) << c.what << ": the screen showed nothing yet";
    EXPECT_FALSE(feed.present_if_changed(display)) << c.what;
    c.change(display);
    // Tells the feed that its picture may be out of date; without it the feed could go on using
    // the one made before the change.
    feed.show_ran();
    EXPECT_EQ(feed.present_if_changed(display), c.changed) << c.what;
    // One picture comes from the first call, and a second only if the change was visible.
    ASSERT_EQ(screen.presented.size(), c.changed ? 2u : 1u) << c.what;
    // Holds for the unreported changes too: the picture made from the changed display must equal
    // the one presented before it.
    EXPECT_EQ(screen.presented.back(), shown_picture(display)) << c.what;
  }
}

// The captures and the screen are given the same picture, made once while the show
// does not run: a change the show has not made since is not seen.
TEST(ScreenFeed, MakesThePictureOnceUntilTheShowRuns) {
  DisplayState display = in_graphics_mode();
  ScreenUnderTest screen;
  ScreenFeed feed(screen);
  // The address is kept to show that the second call hands back the same object, not an equal one.
  const ShownPicture* made = &feed.picture(display);
  display.pages[0].at(0, 0) = 4;
  EXPECT_EQ(&feed.picture(display), made);
  // Still 0 although the display now holds 4: the picture is a copy, not a view of the page.
  EXPECT_EQ(made->pixels[0], 0);
  feed.show_ran();
  EXPECT_EQ(feed.picture(display).pixels[0], 4);
}

}  // namespace
}  // namespace sundotte
