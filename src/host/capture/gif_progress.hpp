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
std::ostream* gif_progress_stream(bool headless);

class GifProgress {
 public:
  // Silent when `out` is null.
  GifProgress(std::ostream* out, std::string name);
  ~GifProgress() { end_line(); }
  GifProgress(const GifProgress&) = delete;
  GifProgress& operator=(const GifProgress&) = delete;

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
