// --dump-pages=DIR: when the animation begins, the eight pages as DIR/page0.png to
// DIR/page7.png, pixel = attribute, palette = the colours the attributes show then.
#pragma once

#include <filesystem>

#include "host/capture/capture_sink.hpp"

namespace sundotte {

// DIR/pageN.png.
std::filesystem::path page_path(const std::filesystem::path& dir, int page);

class PageDumpSink : public CaptureSink {
 public:
  explicit PageDumpSink(std::filesystem::path dir) : dir_(std::move(dir)) {}

  void animation_begins(std::uint32_t tick, const DisplayState& display,
                        bool ends_by_time) override;
  // A dump asked for and never made (the animation never began) is a host error.
  void finish(std::uint32_t tick, const ShownPicture& last, int status) override;

 private:
  std::filesystem::path dir_;
  bool dumped_ = false;
};

}  // namespace sundotte
