#include "host/recording/video_recorder.hpp"

#include "display/program_exit.hpp"
#include "host/recording/last_picture.hpp"
#include "host/recording/video_picture.hpp"

namespace sundotte {

namespace {

// As long as the GIF holds its last frame.
constexpr std::chrono::milliseconds last_picture_hold{last_picture_hold_cs * 10};

std::unique_ptr<VideoEncoder> open_encoder(const HostModule& module, RecordSize size,
                                           VideoFile& file, const std::string& name) {
  auto& open = module.function<OpenVideoEncoder>("sundotte_open_video_encoder");
  return std::unique_ptr<VideoEncoder>(
      open(video_width(size), video_height(size), file, name.c_str()));
}

}  // namespace

VideoRecorder::Output::Output(AtomicFile& file) : file_(file) {
  if (!file_.seekable()) {
    host_error("--record=" + file_.path().string() +
               ": an MP4 file is written in two passes, so into a file, not a pipe");
  }
}

void VideoRecorder::Output::write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  file_.write_at(offset, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::size_t VideoRecorder::Output::read_at(std::uint64_t offset, std::span<std::uint8_t> bytes) {
  return file_.read_at(offset, {reinterpret_cast<char*>(bytes.data()), bytes.size()});
}

VideoRecorder::VideoRecorder(const std::string& path, RecordSize size, std::ostream* progress)
    : size_(size),
      file_(path),
      output_(file_),
      module_("sundotte-video.so", "the video recorder (package sundotte-video)"),
      encoder_(open_encoder(module_, size, output_, "--record=" + file_.path().string())),
      canvas_(size),
      progress_(progress, file_.path().filename().string()) {}

// A failure ends the progress line first, so that its message has a line of its own, and
// gives the file up: the encoder is left in no state to go on.
template <typename Work>
void VideoRecorder::guarded(Work work) {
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

void VideoRecorder::show(std::uint32_t tick, const ShownPicture& picture) {
  if (last_ && canvas_.changed_box(*last_, picture).empty()) return;
  make_video_picture(picture, size_, video_);
  encoder_->add(video_.frame(), tick);
  if (!last_ || tick != last_tick_) ++frames_;  // at the same tick it takes the last one's place
  last_ = picture;
  last_tick_ = tick;
}

void VideoRecorder::tick_ended(std::uint32_t tick, const ShownPicture& picture) {
  guarded([&] { show(tick, picture); });
  progress_.update(tick, frames_);
}

// A run cut short still leaves the video of what it showed.
void VideoRecorder::finish(std::uint32_t tick, const ShownPicture& last, int status) {
  guarded([&] {
    if (!last.pixels.empty()) show(tick, last);
    if (frames_ == 0) {
      file_.discard();
      if (status == 0) host_error("--record=" + file_.path().string() + ": nothing was shown");
      return;
    }
    encoder_->finish(last_picture_hold);
    file_.commit();
  });
  if (frames_ > 0 && !failed_) progress_.done(tick, frames_);
}

}  // namespace sundotte
