#include "host/recording/show_recorder.hpp"

#include "display/program_exit.hpp"

namespace sundotte {

ShowRecorder::ShowRecorder(const std::string& path, std::ostream* progress)
    : file_(path), progress_(progress, file_.path().filename().string()) {}

// A failure ends the progress line first, so that its message has a line of its own, and
// gives the file up: the writer is left in no state to go on.
template <typename Work>
void ShowRecorder::guarded(Work work) {
  if (failed_) return;
  try {
    work();
  } catch (...) {
    failed_ = true;
    file_.discard();
    progress_.end_line();
    throw;
  }
}

void ShowRecorder::tick_ended(std::uint32_t tick, const ShownPicture& picture) {
  guarded([&] { show(tick, picture); });
  progress_.update(tick, frame_count());
}

void ShowRecorder::finish(std::uint32_t tick, const ShownPicture& last, int status) {
  guarded([&] {
    if (!last.pixels.empty()) show(tick, last);
    if (frame_count() == 0) {
      file_.discard();
      if (status == 0) host_error("--record=" + file_.path().string() + ": nothing was shown");
      return;
    }
    complete();
    file_.commit();
  });
  if (frame_count() > 0 && !failed_) progress_.done(tick, frame_count());
}

}  // namespace sundotte
