// --record=FILE.mp4: everything shown, taken as the GIF recording takes it (a frame at
// the end of every tick at which the picture looks different, the last one held a second),
// as H.264 in an MP4 file, each frame stamped with the tick at which it was first shown.
// The encoder and the FFmpeg libraries are a module, loaded only here.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "host/cli/host_options.hpp"
#include "host/module/host_module.hpp"
#include "host/output/atomic_file.hpp"
#include "host/recording/canvas_changes.hpp"
#include "host/recording/show_recorder.hpp"
#include "host/recording/video_encoder.hpp"
#include "host/recording/video_picture.hpp"

namespace sundotte {

class VideoRecorder : public ShowRecorder {
 public:
  // A folder that cannot take the file, a file that cannot be sought in (a pipe) and a
  // missing module are host errors at once, before the show begins. Progress goes to
  // `progress` when it is not null.
  VideoRecorder(const std::string& path, RecordSize size, std::ostream* progress);

 private:
  // The encoder's file: the temporary, written and read back at any offset.
  class Output : public VideoFile {
   public:
    // A file that cannot be sought in is a host error.
    explicit Output(AtomicFile& file);
    void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
    std::size_t read_at(std::uint64_t offset, std::span<std::uint8_t> bytes) override;

   private:
    AtomicFile& file_;
  };

  void show(std::uint32_t tick, const ShownPicture& picture) override;
  int frame_count() const override { return frames_; }
  void complete() override;

  RecordSize size_;
  Output output_;
  HostModule module_;
  std::unique_ptr<VideoEncoder> encoder_;  // code of the module: goes before it
  RecordingCanvas canvas_;
  VideoPicture video_;
  std::optional<ShownPicture> last_;
  std::uint32_t last_tick_ = 0;
  int frames_ = 0;
};

}  // namespace sundotte
