// The event trace: one event a line, "T KIND ARGS", written as the run goes.
#pragma once

#include <filesystem>

#include "host/capture/capture_sink.hpp"
#include "host/output/atomic_file.hpp"

namespace sundotte {

class TraceWriter : public CaptureSink {
 public:
  // Opens the file's temporary at once, so that an unwritable path stops the run
  // before the show begins.
  explicit TraceWriter(const std::filesystem::path& path);

  void event(std::uint32_t tick, std::string_view kind, std::string_view args) override;
  void finish(std::uint32_t tick, const ShownPicture& last, int status) override;

 private:
  AtomicFile file_;
  bool failed_ = false;  // a write failed and was reported: the file is given up
};

}  // namespace sundotte
