// The web page's program: the options from the page's address, the show on the page's
// host, its trace in window.sundotte.trace and its end in window.sundotte.ended.
#include <memory>
#include <optional>
#include <string>

#include "display/clock.hpp"
#include "display/machine.hpp"
#include "frame/play_show.hpp"
#include "frame/show_help.hpp"
#include "host/browser/browser_host.hpp"
#include "host/browser/page_bridge.hpp"
#include "host/browser/page_sink.hpp"
#include "host/browser/virtual_page_host.hpp"
#include "host/capture/captures.hpp"
#include "host/cli/page_query.hpp"
#include "host/system/time_of_day.hpp"
#include "host/terminal/cp437_to_utf8.hpp"

namespace {

// About ten minutes of the animation's ticks.
constexpr std::uint32_t real_time_trace_lines = 10'000;

}  // namespace

int main() {
  using namespace sundotte;
  const PageOptions options = read_page_query(page_query());
  for (const std::string& note : options.notes) add_page_note(note);
  for (const HelpLine& line : help_screen()) {
    add_page_help_line(cp437_to_utf8(line.text), static_cast<std::uint8_t>(line.attribute));
  }

  // The whole trace on the virtual clock, which the tests compare; in real time only where
  // trace=1 asks for it, and then its latest lines: a page left open for a day stays small.
  if (!options.virtual_clock && options.trace) limit_page_trace(real_time_trace_lines);
  Captures captures;
  captures.add(std::make_unique<PageSink>(options.virtual_clock || options.trace));
  const std::uint32_t hundredths = options.clock_hundredths.value_or(local_time_hundredths());
  std::optional<VirtualPageHost> virtual_host;
  std::optional<BrowserHost> browser_host;
  HostPort& host = options.virtual_clock ? static_cast<HostPort&>(virtual_host.emplace(
                                               start_tick(hundredths), options.keys, captures))
                                         : browser_host.emplace(hundredths, captures);
  Machine machine(host, captures);
  const ProgramExit end = play_show(machine, options.tail);
  if (virtual_host) virtual_host->program_ends(machine.display());
  if (browser_host) browser_host->program_ends(machine.display());
  captures.event("exit", std::to_string(end.status));
  captures.finish(machine.display(), end.status);
  page_ended(end.status, end.message);
  return 0;
}
