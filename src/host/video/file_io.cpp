#include "host/video/file_io.hpp"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cstdio>

namespace sundotte {

namespace {

constexpr int buffer_bytes = 1 << 16;

}  // namespace

VideoFileIo::~VideoFileIo() {
  for (Cursor& cursor : cursors_) free_context(cursor.context);
}

AVIOContext* VideoFileIo::open(bool write) {
  auto* buffer = static_cast<unsigned char*>(av_malloc(buffer_bytes));
  if (buffer == nullptr) return nullptr;
  Cursor& cursor = cursors_.emplace_back();
  cursor.io = this;
  cursor.context =
      avio_alloc_context(buffer, buffer_bytes, write ? 1 : 0, &cursor,
                         write ? nullptr : read_packet, write ? write_packet : nullptr, seek);
  if (cursor.context == nullptr) {
    av_free(buffer);
    cursors_.pop_back();
    return nullptr;
  }
  return cursor.context;
}

void VideoFileIo::close(AVIOContext* context) {
  auto found = std::find_if(cursors_.begin(), cursors_.end(),
                            [context](const Cursor& cursor) { return cursor.context == context; });
  if (found == cursors_.end()) return;
  free_context(found->context);
  cursors_.erase(found);
}

void VideoFileIo::rethrow_failure() const {
  if (failure_) std::rethrow_exception(failure_);
}

int VideoFileIo::write_packet(void* opaque, std::uint8_t* bytes, int size) {
  auto& cursor = *static_cast<Cursor*>(opaque);
  VideoFileIo& io = *cursor.io;
  try {
    io.file_.write_at(static_cast<std::uint64_t>(cursor.position),
                      {bytes, static_cast<std::size_t>(size)});
  } catch (...) {
    io.failure_ = std::current_exception();
    return AVERROR(EIO);
  }
  cursor.position += size;
  io.size_ = std::max(io.size_, cursor.position);
  return size;
}

int VideoFileIo::read_packet(void* opaque, std::uint8_t* bytes, int size) {
  auto& cursor = *static_cast<Cursor*>(opaque);
  VideoFileIo& io = *cursor.io;
  std::size_t read = 0;
  try {
    read = io.file_.read_at(static_cast<std::uint64_t>(cursor.position),
                            {bytes, static_cast<std::size_t>(size)});
  } catch (...) {
    io.failure_ = std::current_exception();
    return AVERROR(EIO);
  }
  if (read == 0) return AVERROR_EOF;
  cursor.position += static_cast<std::int64_t>(read);
  return static_cast<int>(read);
}

std::int64_t VideoFileIo::seek(void* opaque, std::int64_t offset, int whence) {
  auto& cursor = *static_cast<Cursor*>(opaque);
  const std::int64_t size = cursor.io->size_;
  std::int64_t position = 0;
  switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
      return size;
    case SEEK_SET:
      position = offset;
      break;
    case SEEK_CUR:
      position = cursor.position + offset;
      break;
    case SEEK_END:
      position = size + offset;
      break;
    default:
      return AVERROR(EINVAL);
  }
  if (position < 0) return AVERROR(EINVAL);
  cursor.position = position;
  return position;
}

// The context's buffer may have been replaced by FFmpeg: the one it holds now is freed.
void VideoFileIo::free_context(AVIOContext* context) {
  if (context == nullptr) return;
  av_freep(&context->buffer);
  avio_context_free(&context);
}

}  // namespace sundotte
