// The video encoder that the video module offers: pictures as Y'CbCr 4:2:0 in, an H.264
// stream in an MP4 file out, each picture stamped with the tick at which it was first
// shown. The module (and the FFmpeg libraries it maps) is loaded only when a video is
// recorded; this header is all that the program and the module share.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

namespace sundotte {

// Where the file goes. The encoder writes its frames in order and goes back to write the
// index in front of them once they are all written, so it also reads back what it wrote.
// Both throw a host error when they cannot.
class VideoFile {
 public:
  virtual void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
  // How many bytes were read: fewer than asked at the end of the file.
  virtual std::size_t read_at(std::uint64_t offset, std::span<std::uint8_t> bytes) = 0;

 protected:
  ~VideoFile() = default;
};

// One picture: full-size luma, and both chroma planes at half the width and height.
struct VideoFrame {
  int width = 0;
  int height = 0;
  std::span<const std::uint8_t> luma;
  std::span<const std::uint8_t> blue_difference;  // Cb
  std::span<const std::uint8_t> red_difference;   // Cr
};

class VideoEncoder {
 public:
  virtual ~VideoEncoder() = default;

  // The picture shown from `tick` on (ticks since program start). Ticks never go back; a
  // picture at the same tick as the one before takes its place.
  virtual void add(const VideoFrame& frame, std::uint32_t tick) = 0;

  // Ends the file, the last picture held for `last_hold`. Nothing may follow.
  virtual void finish(std::chrono::milliseconds last_hold) = 0;
};

// What the module exports: sundotte_open_video_encoder. It writes into `file`, which
// outlives the encoder, and throws a host error naming `name` when it cannot.
using OpenVideoEncoder = VideoEncoder*(int width, int height, VideoFile& file, const char* name);

}  // namespace sundotte
