#include "host/capture/recorders.hpp"

#include <memory>

#include "host/capture/gif_loop_recorder.hpp"
#include "host/capture/gif_progress.hpp"
#include "host/capture/gif_recorder.hpp"
#include "host/capture/video_recorder.hpp"

namespace sundotte {

void add_recorders(Captures& captures, const HostOptions& options) {
  if (options.record_loop_path) {
    captures.add(std::make_unique<GifLoopRecorder>(*options.record_loop_path, options.record_size));
  }
  if (options.record_path) {
    std::ostream* progress = gif_progress_stream(options.headless);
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
