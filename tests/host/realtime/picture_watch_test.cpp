#include "host/realtime/picture_watch.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "display/screen.hpp"
#include "support/graphics_mode.hpp"

namespace sundotte {
namespace {

using test::in_graphics_mode;

// Each change is made after the watch noted the display as it stood.
TEST(PictureWatch, SeesWhatTheMonitorWouldShowDifferentlyAndNothingElse) {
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
           Case{"a cell's attribute", start_up_display,
                [](DisplayState& d) { d.text_screen.at(1, 1).attribute = 2; }, true},
           Case{"the graphics page under the text screen", start_up_display,
                [](DisplayState& d) { d.pages[0].at(5, 5) = 9; }, false},
           Case{"the mode", in_graphics_mode, [](DisplayState& d) { restore_text_screen(d); },
                true},
       }) {
    DisplayState display = c.start();
    PictureWatch watch;
    EXPECT_TRUE(watch.changed(display)) << c.what << ": nothing was noted yet";
    watch.note(display);
    EXPECT_FALSE(watch.changed(display)) << c.what;
    c.change(display);
    EXPECT_EQ(watch.changed(display), c.changed) << c.what;
  }
}

}  // namespace
}  // namespace sundotte
