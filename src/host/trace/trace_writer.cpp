#include "host/trace/trace_writer.hpp"

#include <string>

#include "display/program_exit.hpp"

namespace sundotte {

std::string trace_line(std::uint32_t tick, std::string_view kind, std::string_view args) {
  std::string line = std::to_string(tick);
  line += ' ';
  line += kind;
  if (!args.empty()) {
    line += ' ';
    line += args;
  }
  line += '\n';
  return line;
}

TraceWriter::TraceWriter(const std::filesystem::path& path) : file_(path) {}

void TraceWriter::event(std::uint32_t tick, std::string_view kind, std::string_view args) {
  if (failed_) return;
  const std::string line = trace_line(tick, kind, args);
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
