// --record=FILE.gif: everything shown, from the start-up text screen to the last text
// screen, as one GIF that plays once. A frame is taken at the end of every tick at which
// the picture looks different from the frame before; the last one stays a second.
#pragma once

#include <ostream>
#include <string>

#include "host/cli/host_options.hpp"
#include "host/recording/gif_writer.hpp"
#include "host/recording/show_recorder.hpp"

namespace sundotte {

class GifRecorder : public ShowRecorder {
 public:
  GifRecorder(const std::string& path, RecordSize size, std::ostream* progress);

 private:
  void show(std::uint32_t tick, const ShownPicture& picture) override;
  int frame_count() const override { return writer_.frame_count(); }
  void complete() override;

  GifWriter writer_;
};

}  // namespace sundotte
