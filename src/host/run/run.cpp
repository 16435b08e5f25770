#include "host/run/run.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include <unistd.h>

#include "display/program_exit.hpp"
#include "host/capture/captures.hpp"
#include "host/capture/page_dump_sink.hpp"
#include "host/capture/screenshot_sink.hpp"
#include "host/capture/trace_writer.hpp"
#include "host/cli/host_option_table.hpp"
#include "host/cli/printable.hpp"
#include "host/play/play.hpp"
#include "host/run/output_paths.hpp"
#include "host/run/run_parts.hpp"
#include "host/system/signals.hpp"
#include "host/terminal/is_terminal.hpp"
#include "host/terminal/terminal_output.hpp"

namespace sundotte {

namespace {

// What a message begins with: on a terminal the line is cleared first, as a recording's
// progress line may stand on it.
const char* line_start() {
  return is_terminal(STDERR_FILENO) ? "\r\033[K" : "";
}

// One line, whatever outside text (a path, an option) the message holds.
void report(const std::string& message) {
  if (message.empty()) return;
  std::fprintf(stderr, "%ssundotte: %s\n", line_start(), printable(message).c_str());
}

// What was printed must reach standard output: one that cannot be written (a full disk,
// a closed descriptor) is a host error, not a success.
std::optional<ProgramExit> stdout_failure() {
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (flushed && !std::ferror(stdout)) return std::nullopt;
  return ProgramExit{exit_host_error,
                     std::string("cannot write to standard output: ") + std::strerror(error)};
}

// The status of a run that only prints, once its text has reached standard output.
int printed(int status) {
  const std::optional<ProgramExit> failure = stdout_failure();
  if (!failure) return status;
  report(failure->message);
  return failure->status;
}

// The terminal prints the help as it comes. The sinks finish in this order: those that
// may find a capture missing come first, so
// that a run with a missing capture leaves no trace either; the trace comes last.
// The trace file is opened first all the same, so that an unwritable path stops the
// run before the show begins.
void add_capture_sinks(Captures& captures, const HostOptions& options) {
  captures.add(std::make_unique<TerminalOutput>(stdout));
  std::unique_ptr<CaptureSink> trace;
  if (options.trace_path) trace = std::make_unique<TraceWriter>(*options.trace_path);
  if (!options.screenshots.empty()) {
    captures.add(std::make_unique<ScreenshotSink>(options.screenshots));
  }
  if (options.dump_pages_dir) captures.add(std::make_unique<PageDumpSink>(*options.dump_pages_dir));
  if (linked_parts.add_recorders) linked_parts.add_recorders(captures, options);
  if (trace) captures.add(std::move(trace));
}

// The show on the host the options choose, with the captures they ask for.
int play_with_captures(const HostOptions& options) {
  StopSignals stop_signals;
  Captures captures;
  try {
    check_output_paths(options);
    add_capture_sinks(captures, options);
  } catch (const ProgramExit& failure) {
    report(failure.message);
    return failure.status;
  }
  return play(options, linked_parts.hosts, captures, {report, stdout_failure});
}

}  // namespace

int run(const HostOptions& options) {
  if (options.help) {
    std::fputs(host_usage(linked_parts.offered()).c_str(), stdout);
    return printed(0);
  }
  if (options.version) {
    std::printf("sundotte %s\n", SUNDOTTE_VERSION);
    return printed(0);
  }
  try {
    return play_with_captures(options);
  } catch (const std::bad_alloc&) {
    // Unwound this far, every output has gone with what held it: temporaries removed,
    // nothing half-written. The message needs no memory.
    std::fprintf(stderr, "%ssundotte: out of memory\n", line_start());
    return exit_host_error;
  }
}

}  // namespace sundotte
