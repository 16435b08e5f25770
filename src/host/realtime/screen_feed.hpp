// What a screen is given to show: the picture of the display, made at most once while
// the show does not run (the same picture serves the captures and the screen), and
// presented only when it is not what the screen shows. The screen keeps no copy: the
// picture it shows is kept here.
#pragma once

#include "display/display_state.hpp"
#include "display/picture.hpp"
#include "host/realtime/screen.hpp"

namespace sundotte {

class ScreenFeed {
 public:
  explicit ScreenFeed(Screen& screen) : screen_(screen) {}

  // The show has run since the last look: the display may show something else.
  void show_ran() { now_ = nullptr; }

  // The picture as the display stands, made once until the show runs again.
  const ShownPicture& picture(const DisplayState& display);

  // Presents the picture when it is not what the screen shows; whether it did.
  bool present_if_changed(const DisplayState& display);

  // Presents the picture whatever the screen shows.
  void present(const DisplayState& display);

 private:
  void show();

  Screen& screen_;
  ShownPicture shown_;                 // what the screen shows
  ShownPicture made_;                  // the display's picture when the screen shows another
  const ShownPicture* now_ = nullptr;  // the picture as the display stands, once made
};

}  // namespace sundotte
