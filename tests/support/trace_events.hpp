// The test port's trace lines ("T kind args") taken apart, and filters over them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sundotte::test {

struct TraceEvent {
  std::uint32_t tick = 0;
  std::string kind;
  std::string args;
  friend bool operator==(const TraceEvent&, const TraceEvent&) = default;
};

inline TraceEvent parse_trace_line(std::string_view line) {
  TraceEvent event;
  const auto first_blank = line.find(' ');
  event.tick = static_cast<std::uint32_t>(std::stoul(std::string(line.substr(0, first_blank))));
  const std::string_view rest = line.substr(first_blank + 1);
  const auto second_blank = rest.find(' ');
  event.kind = std::string(rest.substr(0, second_blank));
  if (second_blank != std::string_view::npos)
    event.args = std::string(rest.substr(second_blank + 1));
  return event;
}

inline std::vector<TraceEvent> trace_events(const std::vector<std::string>& trace) {
  std::vector<TraceEvent> events;
  events.reserve(trace.size());
  for (const std::string& line : trace) events.push_back(parse_trace_line(line));
  return events;
}

inline std::vector<TraceEvent> of_kind(const std::vector<TraceEvent>& events,
                                       std::string_view kind) {
  std::vector<TraceEvent> found;
  for (const TraceEvent& event : events) {
    if (event.kind == kind) found.push_back(event);
  }
  return found;
}

}  // namespace sundotte::test
