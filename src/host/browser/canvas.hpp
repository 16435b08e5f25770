// The page's canvas: the shown picture at its native size (320 x 200, or 720 x 400 for
// the text screen), in the colours the attributes show; the page scales it to 4:3.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/display_state.hpp"
#include "host/realtime/picture_watch.hpp"

namespace sundotte {

class Canvas {
 public:
  // Puts the picture into the canvas when it changed since the last time, at most once
  // a tick; `tick` counts ticks since program start.
  void present_if_changed(const DisplayState& display, std::uint64_t tick);
  void present(const DisplayState& display);

 private:
  PictureWatch watch_;
  std::optional<std::uint64_t> presented_at_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace sundotte
