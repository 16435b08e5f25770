#include "host/video/allocation_failure_filter.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace sundotte {

namespace {

// libx264's line, "x264 [error]: malloc of size N failed": its tag and its text come in
// two writes, so that two threads that fail at once may put their tags side by side.
constexpr std::string_view x264_tag = "x264 [error]: ";
constexpr std::string_view failure_head = "malloc of size ";
constexpr std::string_view failure_tail = " failed\n";

enum class Match { none, start, whole };

// Takes `part` off the front of `text`, or all of `text` where it ends within `part`;
// false where they differ.
bool take_off(std::string_view& text, std::string_view part) {
  const std::size_t common = std::min(text.size(), part.size());
  if (text.substr(0, common) != part.substr(0, common)) return false;
  text.remove_prefix(common);
  return true;
}

// How a line so far stands against libx264's: none of it, the start of one, or one whole.
Match match_allocation_failure(std::string_view line) {
  while (line.starts_with(x264_tag)) line.remove_prefix(x264_tag.size());
  if (!take_off(line, failure_head)) return x264_tag.starts_with(line) ? Match::start : Match::none;
  if (line.empty()) return Match::start;
  const std::size_t digits = std::min(line.find_first_not_of("0123456789"), line.size());
  if (digits == 0) return Match::none;
  line.remove_prefix(digits);
  const bool tail_whole = line.size() >= failure_tail.size();
  if (!take_off(line, failure_tail)) return Match::none;
  if (!tail_whole) return Match::start;
  return line.empty() ? Match::whole : Match::none;
}

void write_out(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // as a write to stderr fails for everyone: nothing to be done
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

ssize_t write_to_filter(void* filter, const char* bytes, std::size_t size) {
  static_cast<AllocationFailureFilter*>(filter)->take({bytes, size});
  return static_cast<ssize_t>(size);
}

}  // namespace

AllocationFailureFilter::AllocationFailureFilter() {
  cookie_io_functions_t functions{};
  functions.write = write_to_filter;
  stream_ = ::fopencookie(this, "w", functions);
  if (stream_ == nullptr) throw std::bad_alloc();
  // Line by line, as stderr's own lines went out at once.
  std::setvbuf(stream_, buffer_.data(), _IOLBF, buffer_.size());
  earlier_ = stderr;
  stderr = stream_;
}

AllocationFailureFilter::~AllocationFailureFilter() {
  stderr = earlier_;
  std::fclose(stream_);  // what it still holds comes through take()
  pass_on_held();
}

void AllocationFailureFilter::take(std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    const bool ends = newline != std::string_view::npos;
    const std::string_view part = bytes.substr(0, ends ? newline + 1 : bytes.size());
    bytes.remove_prefix(part.size());
    if (passing_ || held_size_ + part.size() > held_.size()) {
      pass_on_held();
      write_out(part);
      passing_ = !ends;
      continue;
    }
    std::memcpy(held_.data() + held_size_, part.data(), part.size());
    held_size_ += part.size();
    switch (match_allocation_failure({held_.data(), held_size_})) {
      case Match::whole:
        held_size_ = 0;  // libx264's: dropped
        break;
      case Match::none:
        pass_on_held();
        passing_ = !ends;
        break;
      case Match::start:
        break;
    }
  }
}

void AllocationFailureFilter::pass_on_held() {
  write_out({held_.data(), held_size_});
  held_size_ = 0;
}

}  // namespace sundotte
