#include "host/realtime/screen_feed.hpp"

#include <utility>

namespace sundotte {

const ShownPicture& ScreenFeed::picture(const DisplayState& display) {
  if (now_ == nullptr) {
    made_ = shown_picture(display);
    now_ = &made_;
  }
  return *now_;
}

bool ScreenFeed::present_if_changed(const DisplayState& display) {
  // The first picture differs from the empty one the screen starts with.
  if (picture(display) == shown_) return false;
  show();
  return true;
}

void ScreenFeed::present(const DisplayState& display) {
  picture(display);
  show();
}

void ScreenFeed::show() {
  if (now_ == &made_) {
    std::swap(shown_, made_);
    now_ = &shown_;
  }
  screen_.present(shown_);
}

}  // namespace sundotte
