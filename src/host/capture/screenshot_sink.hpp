// --screenshot=T:FILE.png: the picture as it stands at the end of tick T. Each file is
// written under its temporary name as its shot is taken, holding neither a descriptor nor
// the picture afterwards, however many there are; they are renamed together when the run
// ends, and only when every one asked for was taken.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "host/capture/capture_sink.hpp"
#include "host/cli/host_options.hpp"
#include "host/output/atomic_file_set.hpp"

namespace sundotte {

class ScreenshotSink : public CaptureSink {
 public:
  explicit ScreenshotSink(std::vector<ScreenshotRequest> requests);

  bool wants_pictures() const override { return next_ < shots_.size(); }
  void tick_ended(std::uint32_t tick, const ShownPicture& picture) override;
  void finish(std::uint32_t tick, const ShownPicture& last, int status) override;

 private:
  struct Encoded {
    ShownPicture picture;
    std::string png;
  };
  // The PNG of `picture`: the animation shows its eight frames over and over, and a shot
  // a tick there encodes each of them once.
  const std::string& png_of(const ShownPicture& picture);

  std::vector<ScreenshotRequest> shots_;  // in the order of their ticks
  std::size_t next_ = 0;                  // the first shot not yet taken
  AtomicFileSet taken_;
  std::deque<Encoded> recent_;  // the latest pictures encoded, the latest first
};

}  // namespace sundotte
