// What the recordings of the whole show (--record, GIF or video) share: the file written
// whole, the progress line, and the end. The picture left on the screen is shown last; a
// run that showed nothing leaves no file, and is a host error when it ended well.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "host/capture/capture_sink.hpp"
#include "host/output/atomic_file.hpp"
#include "host/recording/recording_progress.hpp"

namespace sundotte {

class ShowRecorder : public CaptureSink {
 public:
  bool wants_pictures() const final { return true; }
  void tick_ended(std::uint32_t tick, const ShownPicture& picture) final;
  // A run cut short still leaves the recording of what it showed.
  void finish(std::uint32_t tick, const ShownPicture& last, int status) final;

 protected:
  // A folder that cannot take the file is a host error at once, before the show begins.
  // Progress goes to `progress` when it is not null.
  ShowRecorder(const std::string& path, std::ostream* progress);

  AtomicFile& file() { return file_; }

 private:
  // The picture shown from `tick` on.
  virtual void show(std::uint32_t tick, const ShownPicture& picture) = 0;
  virtual int frame_count() const = 0;
  // After the last picture: the rest of the file, the last picture held a second.
  virtual void complete() = 0;

  template <typename Work>
  void guarded(Work work);

  AtomicFile file_;
  RecordingProgress progress_;
  bool failed_ = false;  // the file is gone and the run's error said why
};

}  // namespace sundotte
