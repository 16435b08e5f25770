// --record=FILE.gif: everything shown, from the start-up text screen to the last text
// screen, as one GIF that plays once. A frame is taken at the end of every tick at which
// the picture looks different from the frame before; the last one stays a second.
#pragma once

#include <ostream>
#include <string>

#include "host/capture/capture_sink.hpp"
#include "host/cli/host_options.hpp"
#include "host/output/atomic_file.hpp"
#include "host/recording/gif_writer.hpp"
#include "host/recording/recording_progress.hpp"

namespace sundotte {

class GifRecorder : public CaptureSink {
 public:
  // A folder that cannot take the file is a host error at once, before the show begins.
  // Progress goes to `progress` when it is not null.
  GifRecorder(const std::string& path, RecordSize size, std::ostream* progress);

  bool wants_pictures() const override { return true; }
  void tick_ended(std::uint32_t tick, const ShownPicture& picture) override;
  void finish(std::uint32_t tick, const ShownPicture& last, int status) override;

 private:
  template <typename Work>
  void guarded(Work work);

  AtomicFile file_;
  GifWriter writer_;
  RecordingProgress progress_;
};

}  // namespace sundotte
