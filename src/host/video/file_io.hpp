// FFmpeg's I/O contexts over the recording's VideoFile: one that writes the file and,
// for the second pass that moves the index in front of the frames, one that reads it
// back. Each keeps a position of its own. A failure of the file cannot be thrown through
// FFmpeg's C code: it is kept, FFmpeg sees an I/O error, and rethrow_failure() throws it
// once FFmpeg has returned.
#pragma once

extern "C" {
#include <libavformat/avio.h>
}

#include <cstdint>
#include <exception>
#include <list>

#include "host/recording/video_encoder.hpp"

namespace sundotte {

class VideoFileIo {
 public:
  explicit VideoFileIo(VideoFile& file) : file_(file) {}
  ~VideoFileIo();
  VideoFileIo(const VideoFileIo&) = delete;
  VideoFileIo& operator=(const VideoFileIo&) = delete;

  // A new context at the file's start; it stays open until close() or the end of this object.
  AVIOContext* open(bool write);
  void close(AVIOContext* context);

  // The file's failure that ended an FFmpeg call, if one did.
  void rethrow_failure() const;

 private:
  struct Cursor {
    VideoFileIo* io = nullptr;
    std::int64_t position = 0;
    AVIOContext* context = nullptr;
  };

  static int write_packet(void* opaque, std::uint8_t* bytes, int size);
  static int read_packet(void* opaque, std::uint8_t* bytes, int size);
  static std::int64_t seek(void* opaque, std::int64_t offset, int whence);
  static void free_context(AVIOContext* context);

  VideoFile& file_;
  std::int64_t size_ = 0;  // how far the file has been written
  std::exception_ptr failure_;
  std::list<Cursor> cursors_;  // stable addresses: FFmpeg holds pointers to them
};

}  // namespace sundotte
