// --record-loop=FILE.gif: the eight frames of the animation as an endless loop at the
// animation's own pace, one frame a tick: the pages as cycle_frames shows them, 0 to 7,
// in the colours they have when it begins.
#pragma once

#include <string>

#include "host/capture/capture_sink.hpp"
#include "host/cli/host_options.hpp"
#include "host/output/atomic_file.hpp"
#include "host/recording/gif_writer.hpp"

namespace sundotte {

class GifLoopRecorder : public CaptureSink {
 public:
  // A folder that cannot take the file is a host error at once, before the show begins.
  GifLoopRecorder(const std::string& path, RecordSize size);

  void animation_begins(std::uint32_t tick, const DisplayState& display,
                        bool ends_by_time) override;
  // A show that ended without its animation is a host error: the loop was never seen.
  void finish(std::uint32_t tick, const ShownPicture& last, int status) override;

 private:
  AtomicFile file_;
  GifWriter writer_;
  bool recorded_ = false;
};

}  // namespace sundotte
