#include "host/recording/recording_progress.hpp"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "display/clock.hpp"
#include "host/terminal/is_terminal.hpp"

namespace sundotte {

namespace {

constexpr auto update_every = std::chrono::milliseconds(100);

// Ticks since start as minutes and seconds of the show.
std::string show_time(std::uint32_t tick) {
  const std::uint64_t seconds = std::uint64_t{tick} * 65536 / ticks_per_65536_seconds;
  char text[32];
  std::snprintf(text, sizeof text, "%llu:%02llu", static_cast<unsigned long long>(seconds / 60),
                static_cast<unsigned long long>(seconds % 60));
  return text;
}

}  // namespace

std::ostream* recording_progress_stream(bool headless) {
  return headless && is_terminal(STDERR_FILENO) ? &std::cerr : nullptr;
}

RecordingProgress::RecordingProgress(std::ostream* out, std::string name)
    : out_(out), name_(std::move(name)) {}

void RecordingProgress::end_line() {
  if (line_open_) *out_ << '\n' << std::flush;
  line_open_ = false;
}

void RecordingProgress::update(std::uint32_t tick, int frames) {
  if (!out_) return;
  const auto now = std::chrono::steady_clock::now();
  if (now < next_update_) return;
  next_update_ = now + update_every;
  write("recording", tick, frames);
}

void RecordingProgress::done(std::uint32_t tick, int frames) {
  if (!out_) return;
  write("recorded", tick, frames);
  end_line();
}

void RecordingProgress::write(const char* verb, std::uint32_t tick, int frames) {
  // "\x1b[K" clears what a longer line before left behind; the cursor goes back to the
  // start of the line, so that whatever else comes on stderr starts there.
  *out_ << '\r' << verb << ' ' << name_ << ": " << show_time(tick) << " of the show, " << frames
        << (frames == 1 ? " frame" : " frames") << "\x1b[K\r" << std::flush;
  line_open_ = true;
}

}  // namespace sundotte
