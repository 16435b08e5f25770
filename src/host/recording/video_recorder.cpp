/*
 * Passes each change of look to the encoder module, which writes through Output into the file that
 * ShowRecorder owns. The base calls show() at tick ends and once more at the end, then complete(),
 * and commits the file only after that.
 */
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

// Members are built in their declared order: output_ turns down a pipe before the module is
// loaded, and module_ must stand before encoder_ calls into it.
VideoRecorder::VideoRecorder(const std::string& path, RecordSize size, std::ostream* progress)
    : ShowRecorder(path, progress),
      size_(size),
      output_(file()),
      module_("sundotte-video.so", "the video recorder (package sundotte-video)"),
      encoder_(open_encoder(module_, size, output_, "--record=" + file().path().string())),
      canvas_(size) {}

void VideoRecorder::show(std::uint32_t tick, const ShownPicture& picture) {
  // The comparison is with the last picture encoded, and a skipped one leaves last_tick_ alone.
  // Pictures at ticks 10, 11 and 12 that change only at 12 give two frames, stamped 10 and 12.
  if (last_ && canvas_.changed_box(*last_, picture).empty()) return;
  make_video_picture(picture, size_, video_);
  encoder_->add(video_.frame(), tick);
  if (!last_ || tick != last_tick_) ++frames_;  // at the same tick it takes the last one's place
  last_ = picture;
  last_tick_ = tick;
}

void VideoRecorder::complete() {
  encoder_->finish(last_picture_hold);
}

}  // namespace sundotte
