// --screenshot=T:FILE.png: the picture as it stands at the end of tick T. The files are
// written when the run ends, and only when every one asked for was taken.
#pragma once

#include <vector>

#include "host/capture/capture_sink.hpp"
#include "host/cli/host_options.hpp"

namespace sundotte {

class ScreenshotSink : public CaptureSink {
 public:
  explicit ScreenshotSink(std::vector<ScreenshotRequest> requests);

  bool wants_pictures() const override { return next_ < shots_.size(); }
  void tick_ended(std::uint32_t tick, const ShownPicture& picture) override;
  void finish(std::uint32_t tick, const ShownPicture& last, int status) override;

 private:
  struct Shot {
    ScreenshotRequest request;
    ShownPicture picture;
  };
  std::vector<Shot> shots_;  // in the order of their ticks
  std::size_t next_ = 0;     // the first shot not yet taken
};

}  // namespace sundotte
