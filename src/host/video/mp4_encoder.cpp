// The video module: H.264 through libx264 in an MP4 file, with FFmpeg's libraries. The
// stream's time base is one tick; the MP4 track counts the timer's 1193182 Hz, in which a
// tick is exactly 65536, so every timestamp is the tick of its picture.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "display/program_exit.hpp"
#include "host/recording/video_encoder.hpp"
#include "host/video/allocation_failure_filter.hpp"
#include "host/video/file_io.hpp"

namespace sundotte {

namespace {

constexpr AVRational tick_base{65536, 1193182};

// The encoder's settings, chosen by what they give for the whole default show (the
// README's table): flat blocks of 16 colours, each pixel at least 2 x 2, nothing that moves
// (pictures change by colours and by pages), and an animation of eight pages in turn.
// - veryfast: of the presets, the least time for the size; slower ones save little more.
// - tune for animation: stronger deblocking and less psycho-visual noise on flat colours.
// - crf 18: the scene's grass within a few steps of its colours; the text screen exact.
// - eight references and no B-frames: each page of the animation is coded against itself
//   eight ticks before, which halves the file; without B-frames every frame is stored in
//   the order it is shown.
// - a diamond search of 4 pixels: there is no motion to find, only the picture unchanged.
// - eight threads, whatever the machine: the video is then the same bytes on every machine
//   (libx264 codes frames in parallel, and how depends on the number of its threads), and
//   so is the memory it takes. Eight are as quick as libx264's own choice (1.5 a core) on
//   seven cores and on two; fewer are slower for the sharp size.
constexpr const char* x264_preset = "veryfast";
constexpr const char* x264_tune = "animation";
constexpr const char* x264_crf = "18";
constexpr const char* x264_params = "ref=8:bframes=0:me=dia:merange=4:threads=8";

std::string av_message(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

struct FreeFormat {
  void operator()(AVFormatContext* format) const { avformat_free_context(format); }
};
struct FreeCodec {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FreeFrame {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct FreePacket {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using Frame = std::unique_ptr<AVFrame, FreeFrame>;

void copy_plane(std::span<const std::uint8_t> from, int width, int height, std::uint8_t* to,
                int to_stride) {
  for (int y = 0; y < height; ++y) {
    std::memcpy(to + static_cast<std::ptrdiff_t>(y) * to_stride,
                from.data() + static_cast<std::size_t>(y) * width, width);
  }
}

class Mp4Encoder final : public VideoEncoder {
 public:
  Mp4Encoder(int width, int height, VideoFile& file, std::string name);

  void add(const VideoFrame& frame, std::uint32_t tick) override;
  void finish(std::chrono::milliseconds last_hold) override;

 private:
  [[noreturn]] void fail(std::string_view doing, int error) const;
  void check(int result, std::string_view doing) const {
    if (result < 0) fail(doing, result);
  }
  // As check, for what libx264 does.
  void check_x264(int result, std::string_view doing) const;
  void open_codec(int width, int height);
  void open_muxer();
  // Copies `frame` into the picture that waits to be sent.
  void hold(const VideoFrame& frame);
  // Sends the pending frame, shown for `duration` in the stream's time base.
  void send_pending(std::int64_t duration);
  // Writes the packets the encoder has ready.
  void write_packets();

  static int open_for_reading(AVFormatContext* format, AVIOContext** context, const char* url,
                              int flags, AVDictionary** options);
  static int close_opened(AVFormatContext* format, AVIOContext* context);

  std::string name_;
  VideoFileIo io_;
  AllocationFailureFilter quiet_;  // from the encoder's opening to its close
  std::unique_ptr<AVCodecContext, FreeCodec> codec_;
  std::unique_ptr<AVFormatContext, FreeFormat> format_;
  AVStream* stream_ = nullptr;
  std::unique_ptr<AVPacket, FreePacket> packet_;
  Frame picture_;  // the encoder copies what it is sent: one buffer does for every frame
  bool pending_ = false;
  std::uint32_t pending_tick_ = 0;
  std::map<std::int64_t, std::int64_t> durations_;  // a frame's tick: how long it is shown
};

Mp4Encoder::Mp4Encoder(int width, int height, VideoFile& file, std::string name)
    : name_(std::move(name)), io_(file), packet_(av_packet_alloc()) {
  if (!packet_) fail("cannot start the video", AVERROR(ENOMEM));
  open_codec(width, height);
  open_muxer();
  picture_.reset(av_frame_alloc());
  if (!picture_) fail("cannot start the video", AVERROR(ENOMEM));
  picture_->format = AV_PIX_FMT_YUV420P;
  picture_->width = width;
  picture_->height = height;
  check(av_frame_get_buffer(picture_.get(), 0), "cannot start the video");
}

void Mp4Encoder::fail(std::string_view doing, int error) const {
  io_.rethrow_failure();
  if (error == AVERROR(ENOMEM)) throw std::bad_alloc();
  host_error(name_ + ": " + std::string(doing) + ": " + av_message(error));
}

void Mp4Encoder::check_x264(int result, std::string_view doing) const {
  // libx264 fails on the program's own settings only where it cannot have the memory or
  // the threads it asks for: FFmpeg calls that an error of an external library.
  if (result == AVERROR_EXTERNAL) throw std::bad_alloc();
  check(result, doing);
}

void Mp4Encoder::open_codec(int width, int height) {
  const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
  if (h264 == nullptr) {
    host_error(name_ + ": FFmpeg's libavcodec on this system has no libx264 encoder");
  }
  codec_.reset(avcodec_alloc_context3(h264));
  if (!codec_) fail("cannot start the H.264 encoder", AVERROR(ENOMEM));
  AVCodecContext& codec = *codec_;
  codec.width = width;
  codec.height = height;
  codec.pix_fmt = AV_PIX_FMT_YUV420P;
  codec.time_base = tick_base;
  codec.sample_aspect_ratio = {1, 1};
  // The colours are converted as BT.709 in studio range: what players assume of HD video.
  codec.color_primaries = AVCOL_PRI_BT709;
  codec.color_trc = AVCOL_TRC_BT709;
  codec.colorspace = AVCOL_SPC_BT709;
  codec.color_range = AVCOL_RANGE_MPEG;
  codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;  // MP4 keeps the parameter sets in its header
  AVDictionary* settings = nullptr;
  av_dict_set(&settings, "preset", x264_preset, 0);
  av_dict_set(&settings, "tune", x264_tune, 0);
  av_dict_set(&settings, "crf", x264_crf, 0);
  av_dict_set(&settings, "x264-params", x264_params, 0);
  const int opened = avcodec_open2(&codec, h264, &settings);
  av_dict_free(&settings);
  check_x264(opened, "cannot start the H.264 encoder");
}

void Mp4Encoder::open_muxer() {
  AVFormatContext* format = nullptr;
  check(avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr),
        "cannot start the MP4 file");
  format_.reset(format);
  format->pb = io_.open(true);
  if (format->pb == nullptr) fail("cannot start the MP4 file", AVERROR(ENOMEM));
  format->flags |= AVFMT_FLAG_CUSTOM_IO;
  format->opaque = this;
  format->io_open = open_for_reading;
  format->io_close2 = close_opened;
  stream_ = avformat_new_stream(format, nullptr);
  if (stream_ == nullptr) fail("cannot start the MP4 file", AVERROR(ENOMEM));
  stream_->time_base = tick_base;
  check(avcodec_parameters_from_context(stream_->codecpar, codec_.get()),
        "cannot start the MP4 file");
  AVDictionary* settings = nullptr;
  av_dict_set(&settings, "movflags", "+faststart", 0);  // the index first, for the web
  const int written = avformat_write_header(format, &settings);
  av_dict_free(&settings);
  check(written, "cannot write");
}

// The second pass of +faststart reads back what was written; the file is the only one.
int Mp4Encoder::open_for_reading(AVFormatContext* format, AVIOContext** context, const char*,
                                 int flags, AVDictionary**) {
  if ((flags & AVIO_FLAG_WRITE) != 0) return AVERROR(EPERM);
  *context = static_cast<Mp4Encoder*>(format->opaque)->io_.open(false);
  return *context != nullptr ? 0 : AVERROR(ENOMEM);
}

int Mp4Encoder::close_opened(AVFormatContext* format, AVIOContext* context) {
  static_cast<Mp4Encoder*>(format->opaque)->io_.close(context);
  return 0;
}

void Mp4Encoder::hold(const VideoFrame& frame) {
  check(av_frame_make_writable(picture_.get()), "cannot encode");
  const int half_width = codec_->width / 2;
  const int half_height = codec_->height / 2;
  copy_plane(frame.luma, codec_->width, codec_->height, picture_->data[0], picture_->linesize[0]);
  copy_plane(frame.blue_difference, half_width, half_height, picture_->data[1],
             picture_->linesize[1]);
  copy_plane(frame.red_difference, half_width, half_height, picture_->data[2],
             picture_->linesize[2]);
}

void Mp4Encoder::add(const VideoFrame& frame, std::uint32_t tick) {
  if (frame.width != codec_->width || frame.height != codec_->height) {
    host_error(name_ + ": a picture of another size than the video's");
  }
  if (pending_ && tick != pending_tick_) {
    send_pending(av_rescale_q(tick - pending_tick_, tick_base, stream_->time_base));
  }
  hold(frame);
  picture_->pts = tick;
  pending_ = true;
  pending_tick_ = tick;
}

void Mp4Encoder::send_pending(std::int64_t duration) {
  durations_[picture_->pts] = duration;
  check_x264(avcodec_send_frame(codec_.get(), picture_.get()), "cannot encode");
  pending_ = false;
  write_packets();
}

void Mp4Encoder::write_packets() {
  while (true) {
    const int received = avcodec_receive_packet(codec_.get(), packet_.get());
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
    check_x264(received, "cannot encode");
    AVPacket& packet = *packet_;
    const auto duration = durations_.find(packet.pts);
    av_packet_rescale_ts(&packet, codec_->time_base, stream_->time_base);
    if (duration != durations_.end()) {
      packet.duration = duration->second;
      durations_.erase(duration);
    }
    packet.stream_index = stream_->index;
    const int written = av_write_frame(format_.get(), &packet);
    av_packet_unref(&packet);
    check(written, "cannot write");
  }
}

void Mp4Encoder::finish(std::chrono::milliseconds last_hold) {
  if (pending_) send_pending(av_rescale_q(last_hold.count(), {1, 1000}, stream_->time_base));
  check_x264(avcodec_send_frame(codec_.get(), nullptr), "cannot encode");
  write_packets();
  check(av_write_trailer(format_.get()), "cannot write");
  avio_flush(format_->pb);
  check(format_->pb->error, "cannot write");
}

}  // namespace

}  // namespace sundotte

extern "C" {

[[gnu::visibility("default")]] extern const char sundotte_module_version[] = SUNDOTTE_VERSION;

[[gnu::visibility("default")]] sundotte::VideoEncoder* sundotte_open_video_encoder(
    int width, int height, sundotte::VideoFile& file, const char* name) {
  av_log_set_level(AV_LOG_QUIET);  // a failure is the program's one line, not FFmpeg's
  return new sundotte::Mp4Encoder(width, height, file, name);
}
}
