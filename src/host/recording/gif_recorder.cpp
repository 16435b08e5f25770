#include "host/recording/gif_recorder.hpp"

#include "display/program_exit.hpp"
#include "host/recording/last_picture.hpp"

namespace sundotte {

namespace {

GifWriter::Output into(AtomicFile& file) {
  return [&file](std::span<const std::uint8_t> bytes) {
    file.write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  };
}

}  // namespace

GifRecorder::GifRecorder(const std::string& path, RecordSize size, std::ostream* progress)
    : file_(path),
      writer_(size, GifLooping::once, into(file_)),
      progress_(progress, file_.path().filename().string()) {}

// A failure ends the progress line first, so that its message has a line of its own.
template <typename Work>
void GifRecorder::guarded(Work work) {
  try {
    work();
  } catch (...) {
    progress_.end_line();
    throw;
  }
}

void GifRecorder::tick_ended(std::uint32_t tick, const ShownPicture& picture) {
  guarded([&] { writer_.show(tick, picture); });
  progress_.update(tick, writer_.frame_count());
}

// A run cut short still leaves the GIF of what it showed.
void GifRecorder::finish(std::uint32_t tick, const ShownPicture& last, int status) {
  guarded([&] {
    if (!last.pixels.empty()) writer_.show(tick, last);
    if (writer_.frame_count() == 0) {
      file_.discard();
      if (status == 0) host_error("--record=" + file_.path().string() + ": nothing was shown");
      return;
    }
    writer_.finish(last_picture_hold_cs);
    file_.commit();
  });
  if (writer_.frame_count() > 0) progress_.done(tick, writer_.frame_count());
}

}  // namespace sundotte
