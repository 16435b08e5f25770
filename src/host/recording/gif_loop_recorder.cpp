/*
 * Writes the display's pages as a looping GIF when the animation first begins, and commits the
 * file at the end only if that happened.
 */
#include "host/recording/gif_loop_recorder.hpp"

#include "display/program_exit.hpp"

namespace sundotte {

GifLoopRecorder::GifLoopRecorder(const std::string& path, RecordSize size)
    : file_(path), writer_(size, GifLooping::forever, [this](std::span<const std::uint8_t> bytes) {
        file_.write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
      }) {}

void GifLoopRecorder::animation_begins(std::uint32_t, const DisplayState& display, bool) {
  if (recorded_) return;
  // The display is const, so the pages are turned on a copy.
  DisplayState shown = display;
  for (int page = 0; page < page_count; ++page) {
    shown.visual_page = page;
    writer_.show(static_cast<std::uint32_t>(page), shown_picture(shown));
  }
  writer_.finish_at(page_count);  // back to page 0 one tick after page 7
  recorded_ = true;
}

void GifLoopRecorder::finish(std::uint32_t tick, const ShownPicture&, int status) {
  if (recorded_) {
    file_.commit();
    return;
  }
  // The file is dropped whatever the status, but the missing animation is reported only for a run
  // that ended with status 0.
  file_.discard();
  if (status == 0) {
    host_error("--record-loop=" + file_.path().string() + ": the show ended at tick " +
               std::to_string(tick) + " before its animation began; no GIF written");
  }
}

}  // namespace sundotte
