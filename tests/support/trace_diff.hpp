// Two event traces compared line by line. A mismatch comes with a report that names the
// first differing line, shows it from both traces, and the three lines before and after
// it in each trace, so that the event can be placed in the show.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sundotte::test {

struct TraceDifference {
  std::size_t line = 0;  // the first line that differs, counted from 1
  std::string report;
};

// The lines of a trace's text, without their line breaks.
inline std::vector<std::string> trace_lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

namespace detail {

inline constexpr std::size_t context_lines = 3;

inline std::string line_or_end(const std::vector<std::string>& lines, std::size_t index) {
  return index < lines.size() ? lines[index] : "(the trace has ended)";
}

inline void report_context(std::ostringstream& out, std::string_view name,
                           const std::vector<std::string>& lines, std::size_t index) {
  const std::size_t first = index > context_lines ? index - context_lines : 0;
  const std::size_t last = std::min(index + context_lines + 1, lines.size());
  if (first >= last) {
    out << name << ": no lines\n";
    return;
  }
  out << name << ", lines " << first + 1 << " to " << last << ":\n";
  for (std::size_t i = first; i < last; ++i) {
    const std::string number = std::to_string(i + 1);
    out << (i == index ? "  > " : "    ")
        << std::string(number.size() < 6 ? 6 - number.size() : 0, ' ') << number << "  " << lines[i]
        << "\n";
  }
}

}  // namespace detail

// Nothing when the traces hold the same lines.
inline std::optional<TraceDifference> compare_traces(const std::vector<std::string>& expected,
                                                     const std::vector<std::string>& actual) {
  const auto mismatch =
      std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  if (mismatch.first == expected.end() && mismatch.second == actual.end()) return std::nullopt;
  const auto index = static_cast<std::size_t>(mismatch.first - expected.begin());
  std::ostringstream out;
  out << "the traces differ first at line " << index + 1 << " (expected " << expected.size()
      << " lines, actual " << actual.size() << ")\n"
      << "  expected: " << detail::line_or_end(expected, index) << "\n"
      << "  actual:   " << detail::line_or_end(actual, index) << "\n";
  detail::report_context(out, "expected", expected, index);
  detail::report_context(out, "actual", actual, index);
  return TraceDifference{index + 1, out.str()};
}

// The same for the traces' texts; a last line without its line break differs too.
inline std::optional<TraceDifference> compare_trace_texts(std::string_view expected,
                                                          std::string_view actual) {
  if (expected == actual) return std::nullopt;
  const std::vector<std::string> want = trace_lines(expected), got = trace_lines(actual);
  if (auto difference = compare_traces(want, got)) return difference;
  const bool actual_unended = !actual.ends_with('\n');
  return TraceDifference{got.size(), "the traces hold the same " + std::to_string(got.size()) +
                                         " lines, but the " +
                                         (actual_unended ? "actual" : "expected") +
                                         " one ends without a line break\n"};
}

}  // namespace sundotte::test
