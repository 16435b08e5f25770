// Reading a recorded video back with FFmpeg's libraries, as a player does: its stream's
// description, each frame's timestamp, and the pictures of the frames asked for in RGB.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/gif_reading.hpp"

namespace sundotte::test {

struct VideoRead {
  int streams = 0;
  std::string codec;         // "h264"
  std::string profile;       // "High"
  std::string pixel_format;  // "yuv420p"
  int width = 0;
  int height = 0;
  AVRational time_base{0, 1};
  AVColorSpace colour_space = AVCOL_SPC_UNSPECIFIED;
  AVColorRange colour_range = AVCOL_RANGE_UNSPECIFIED;
  std::int64_t duration = 0;              // the stream's, in its time base
  std::vector<std::int64_t> timestamps;   // each frame's, in the time base, in order shown
  std::map<std::size_t, CanvasRgb> kept;  // the frames asked for, in 8-bit RGB
};

namespace detail {

inline void check_av(int result, const char* doing) {
  if (result < 0) throw std::runtime_error(std::string("cannot ") + doing);
}

inline std::uint8_t clamped(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// A decoded 4:2:0 frame in RGB, read as BT.709 in studio range.
inline CanvasRgb rgb_of(const AVFrame& frame) {
  CanvasRgb rgb;
  rgb.reserve(static_cast<std::size_t>(frame.width) * frame.height);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const int chroma = y / 2 * frame.linesize[1] + x / 2;  // both planes alike
      const double luma = (frame.data[0][y * frame.linesize[0] + x] - 16) / 219.0;
      const double cb = (frame.data[1][chroma] - 128) / 224.0;
      const double cr = (frame.data[2][chroma] - 128) / 224.0;
      const double r = luma + 1.5748 * cr;
      const double b = luma + 1.8556 * cb;
      const double g = (luma - 0.2126 * r - 0.0722 * b) / 0.7152;
      rgb.push_back(std::uint32_t{clamped(255 * r)} << 16 | clamped(255 * g) << 8 |
                    clamped(255 * b));
    }
  }
  return rgb;
}

}  // namespace detail

// The frames for which `keep` says yes come back in RGB; none given: none.
inline VideoRead read_video(const std::filesystem::path& path,
                            const std::function<bool(std::size_t frame)>& keep = {}) {
  AVFormatContext* opened = nullptr;
  detail::check_av(avformat_open_input(&opened, path.c_str(), nullptr, nullptr), "open");
  std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> format(
      opened, [](AVFormatContext* f) { avformat_close_input(&f); });
  detail::check_av(avformat_find_stream_info(format.get(), nullptr), "read the streams");
  const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  detail::check_av(index, "find a video stream");
  const AVStream& stream = *format->streams[index];
  const AVCodecParameters& parameters = *stream.codecpar;

  VideoRead read;
  read.streams = static_cast<int>(format->nb_streams);
  read.codec = avcodec_get_name(parameters.codec_id);
  const char* profile = avcodec_profile_name(parameters.codec_id, parameters.profile);
  read.profile = profile ? profile : "";
  const char* pixels = av_get_pix_fmt_name(static_cast<AVPixelFormat>(parameters.format));
  read.pixel_format = pixels ? pixels : "";
  read.width = parameters.width;
  read.height = parameters.height;
  read.time_base = stream.time_base;
  read.colour_space = parameters.color_space;
  read.colour_range = parameters.color_range;
  read.duration = stream.duration;

  const AVCodec* decoder = avcodec_find_decoder(parameters.codec_id);
  if (decoder == nullptr) throw std::runtime_error("no decoder for " + read.codec);
  std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> codec(
      avcodec_alloc_context3(decoder), [](AVCodecContext* c) { avcodec_free_context(&c); });
  detail::check_av(avcodec_parameters_to_context(codec.get(), &parameters), "set the decoder");
  detail::check_av(avcodec_open2(codec.get(), decoder, nullptr), "open the decoder");

  std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(),
                                                        [](AVPacket* p) { av_packet_free(&p); });
  std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(),
                                                     [](AVFrame* f) { av_frame_free(&f); });
  const auto take_frames = [&] {
    while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
      if (keep && keep(read.timestamps.size())) {
        read.kept[read.timestamps.size()] = detail::rgb_of(*frame);
      }
      read.timestamps.push_back(frame->best_effort_timestamp);
      av_frame_unref(frame.get());
    }
  };
  while (av_read_frame(format.get(), packet.get()) >= 0) {
    if (packet->stream_index == index) {
      detail::check_av(avcodec_send_packet(codec.get(), packet.get()), "decode");
      take_frames();
    }
    av_packet_unref(packet.get());
  }
  detail::check_av(avcodec_send_packet(codec.get(), nullptr), "decode");
  take_frames();
  return read;
}

}  // namespace sundotte::test
