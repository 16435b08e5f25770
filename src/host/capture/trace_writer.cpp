#include "host/capture/trace_writer.hpp"

#include <string>

#include "display/program_exit.hpp"
#include "host/capture/trace_lines.hpp"

namespace sundotte {

TraceWriter::TraceWriter(const std::filesystem::path& path) : file_(path) {}

void TraceWriter::event(std::uint32_t tick, std::string_view kind, std::string_view args) {
  if (failed_) return;
  std::string line = trace_line(tick, kind, args);
  line += '\n';
  try {
    file_.write(line);
  } catch (const ProgramExit&) {
    failed_ = true;  // the file is gone; the error ends the run once, here
    throw;
  }
}

void TraceWriter::finish(std::uint32_t, const ShownPicture&, int) {
  if (!failed_) file_.commit();
}

}  // namespace sundotte
