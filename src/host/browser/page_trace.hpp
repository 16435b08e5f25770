// The event trace of the page, in window.sundotte.trace as the run goes, in the lines
// of the trace file.
#pragma once

#include "host/trace/capture_sink.hpp"

namespace sundotte {

class PageTrace : public CaptureSink {
 public:
  void event(std::uint32_t tick, std::string_view kind, std::string_view args) override;
};

}  // namespace sundotte
