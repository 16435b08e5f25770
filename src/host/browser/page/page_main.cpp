// The web page's program: the options from the page's address, the show on the page's
// host, its trace in window.sundotte.trace and its end in window.sundotte.ended.
#include <cstdint>
#include <memory>
#include <string>

#include "host/browser/page_bridge.hpp"
#include "host/browser/page_screen.hpp"
#include "host/browser/page_sink.hpp"
#include "host/browser/virtual_page_host.hpp"
#include "host/capture/captures.hpp"
#include "host/cli/page_query.hpp"
#include "host/play/play.hpp"

namespace sundotte {
namespace {

// The page's hosts: the virtual clock for tests, the browser's time otherwise.
const HostRow page_hosts[] = {
    {"virtual page", HostPart::always, on_virtual_clock, open_virtual_page_host},
    {"page", HostPart::always, in_real_time, open_page_host},
};

// The address's options as the command line would give them.
HostOptions run_options(const PageOptions& page) {
  HostOptions options;
  options.headless = page.virtual_clock;
  options.clock_hundredths = page.clock_hundredths;
  options.keys = page.keys;
  options.pace = page.pace;
  options.tail = page.tail;
  return options;
}

// Each tick's lines together on the virtual clock; in real time each line as it comes,
// where trace=1 asks for the trace.
PageTrace page_trace(const PageOptions& page) {
  if (page.virtual_clock) return PageTrace::by_tick;
  return page.trace ? PageTrace::by_line : PageTrace::none;
}

// About ten minutes of the animation's ticks.
constexpr std::uint32_t real_time_trace_lines = 10'000;

}  // namespace
}  // namespace sundotte

int main() {
  using namespace sundotte;
  const PageOptions page = read_page_query(page_query());
  for (const std::string& note : page.notes) add_page_note(note);
  if (page.english_subtitles) show_page_subtitles();
  if (page.pace) say_page_paced(*page.pace);
  // The whole trace on the virtual clock, which the tests compare; in real time only where
  // trace=1 asks for it, and then its latest lines: a page left open for a day stays small.
  const PageTrace trace = page_trace(page);
  if (trace == PageTrace::by_line) limit_page_trace(real_time_trace_lines);
  Captures captures;
  captures.add(std::make_unique<PageSink>(trace));
  // The page says why the run ended beside the canvas, once the outputs are written.
  std::string said;
  const int status = play(run_options(page), page_hosts, captures,
                          {[&said](const std::string& message) { said = message; }, {}});
  page_ended(status, said);
  return 0;
}
