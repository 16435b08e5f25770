// SDL's video, opened on a real display only: with no display SDL would quietly pick
// an invisible driver, and the show would play to nobody.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sundotte {

// The drivers of `compiled` that show something, comma-separated in their order;
// wayland only when `wayland_reachable` (without a place for its socket, the wayland
// library would print a complaint of its own before the program's one line).
std::string real_video_drivers(std::span<const std::string_view> compiled, bool wayland_reachable);

// Opens the video (a host error when no display opens) and closes it again.
class SdlVideo {
 public:
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace sundotte
