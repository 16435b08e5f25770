/*
 * Passes the pictures that the show recorder hands over to a GIF writer, whose bytes go into the
 * recorder's file.
 */
#include "host/recording/gif_recorder.hpp"

#include "host/recording/last_picture.hpp"

namespace sundotte {

namespace {

// The returned function holds only a reference, so the file must outlive the writer that calls it.
GifWriter::Output into(AtomicFile& file) {
  return [&file](std::span<const std::uint8_t> bytes) {
    file.write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  };
}

}  // namespace

GifRecorder::GifRecorder(const std::string& path, RecordSize size, std::ostream* progress)
    : ShowRecorder(path, progress), writer_(size, GifLooping::once, into(file())) {}

void GifRecorder::show(std::uint32_t tick, const ShownPicture& picture) {
  writer_.show(tick, picture);
}

void GifRecorder::complete() {
  writer_.finish(last_picture_hold_cs);
}

}  // namespace sundotte
