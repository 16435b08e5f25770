#include "host/browser/canvas.hpp"

#include "display/picture.hpp"
#include "host/browser/page_bridge.hpp"

namespace sundotte {

void Canvas::present_if_changed(const DisplayState& display, std::uint64_t tick) {
  if (presented_at_ == tick || !watch_.changed(display)) return;
  present(display);
  presented_at_ = tick;
}

void Canvas::present(const DisplayState& display) {
  const ShownPicture picture = shown_picture(display);
  rgba_.resize(picture.pixels.size() * 4);
  std::uint8_t* out = rgba_.data();
  for (const std::uint8_t attribute : picture.pixels) {
    const Rgb colour = picture.palette[attribute];
    *out++ = to_8bit(colour.r);
    *out++ = to_8bit(colour.g);
    *out++ = to_8bit(colour.b);
    *out++ = 255;
  }
  put_canvas_picture(rgba_, picture.width, picture.height);
  watch_.note(display);
}

}  // namespace sundotte
