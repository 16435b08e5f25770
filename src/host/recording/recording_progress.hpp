// The line that tells how far a headless recording has come: rewritten in place on a
// terminal, and not written at all anywhere else.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace sundotte {

// Where a recording's progress goes: stderr when the run is headless and stderr is a
// terminal (the window shows the show itself); otherwise nowhere.
std::ostream* recording_progress_stream(bool headless);

class RecordingProgress {
 public:
  // Silent when `out` is null.
  RecordingProgress(std::ostream* out, std::string name);
  ~RecordingProgress() { end_line(); }
  RecordingProgress(const RecordingProgress&) = delete;
  RecordingProgress& operator=(const RecordingProgress&) = delete;

  // At most ten times a second.
  void update(std::uint32_t tick, int frames);
  void done(std::uint32_t tick, int frames);
  // Ends a line left open, so that what follows on stderr starts afresh.
  void end_line();

 private:
  void write(const char* verb, std::uint32_t tick, int frames);

  std::ostream* out_;
  std::string name_;
  bool line_open_ = false;
  std::chrono::steady_clock::time_point next_update_{};
};

}  // namespace sundotte
