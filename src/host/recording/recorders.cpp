/*
 * Turns the recording options into capture sinks, which the captures then own. The loop and the
 * whole show are tested separately, so a run may add neither, one or both.
 */
#include "host/recording/recorders.hpp"

#include <memory>

#include "host/recording/gif_loop_recorder.hpp"
#include "host/recording/gif_recorder.hpp"
#include "host/recording/recording_progress.hpp"
#include "host/recording/video_recorder.hpp"

namespace sundotte {

void add_recorders(Captures& captures, const HostOptions& options) {
  if (options.record_loop_path) {
    captures.add(std::make_unique<GifLoopRecorder>(*options.record_loop_path, options.record_size));
  }
  if (options.record_path) {
    std::ostream* progress = recording_progress_stream(options.headless);
    // The format matters to the whole show alone; whatever is not mp4 becomes a GIF.
    if (options.record_format == RecordFormat::mp4) {
      captures.add(
          std::make_unique<VideoRecorder>(*options.record_path, options.record_size, progress));
    } else {
      captures.add(
          std::make_unique<GifRecorder>(*options.record_path, options.record_size, progress));
    }
  }
}

}  // namespace sundotte
