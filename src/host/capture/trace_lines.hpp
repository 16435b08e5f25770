// The trace kept in memory, a line an event ("T KIND ARGS", as the trace file holds it),
// for whoever reads it while the run goes on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/capture/capture_sink.hpp"

namespace sundotte {

// One line of the trace, without its line break.
std::string trace_line(std::uint32_t tick, std::string_view kind, std::string_view args);

class TraceLines : public CaptureSink {
 public:
  void event(std::uint32_t tick, std::string_view kind, std::string_view args) override {
    lines.push_back(trace_line(tick, kind, args));
  }

  std::vector<std::string> lines;
};

}  // namespace sundotte
