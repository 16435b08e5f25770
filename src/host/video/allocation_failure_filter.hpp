// libx264 says an allocation that failed on the C library's stderr itself, past FFmpeg's
// quiet log, from whichever of its threads it was in ("x264 [error]: malloc of size N
// failed"); the failure then reaches the program, whose one line is "out of memory".
//
// While an AllocationFailureFilter lives, stderr is a stream of its own that passes every
// line on to descriptor 2 as it comes, but for those lines of libx264. What is written to
// descriptor 2 directly or through std::cerr (the progress line, the end of a run at once)
// does not pass through it. The C library lets a program point stderr elsewhere; the
// filter is made and dropped while no other thread of the program writes to stderr (the
// encoder is opened before the show and closed after it, its threads with it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

namespace sundotte {

class AllocationFailureFilter {
 public:
  AllocationFailureFilter();
  ~AllocationFailureFilter();
  AllocationFailureFilter(const AllocationFailureFilter&) = delete;
  AllocationFailureFilter& operator=(const AllocationFailureFilter&) = delete;

  // Takes what the stream writes: the lines it passes on, or holds back the start of one
  // that may be libx264's. It never allocates, as memory may have run out.
  void take(std::string_view bytes) noexcept;

 private:
  void pass_on_held();

  std::FILE* earlier_ = nullptr;
  std::FILE* stream_ = nullptr;
  std::array<char, 1024> buffer_{};  // the stream's, so that writing to it allocates nothing
  std::array<char, 256> held_{};     // the start of a line that may be libx264's
  std::size_t held_size_ = 0;
  bool passing_ = false;  // in a line already passed on in part
};

}  // namespace sundotte
