#include "host/cli/option_suggestion.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "host/cli/host_option_values.hpp"

namespace sundotte {

namespace {

// Further than this, a name is another word rather than a slip of the fingers.
constexpr std::size_t nearest_meant = 2;

}  // namespace

std::size_t edit_distance(std::string_view a, std::string_view b) {
  // Three rows of the table of distances between the prefixes: two back, one back, this one.
  const std::size_t width = b.size() + 1;
  std::vector<std::size_t> before(width);
  std::vector<std::size_t> previous(width);
  std::vector<std::size_t> row(width);
  for (std::size_t j = 0; j < width; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j < width; ++j) {
      const std::size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + changed});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    std::swap(before, previous);
    std::swap(previous, row);
  }
  return previous[b.size()];
}

std::optional<std::string_view> option_suggestion(std::string_view name, const HostParts& parts) {
  const std::string typed = lower_case(name);
  std::optional<std::string_view> nearest;
  std::size_t nearest_distance = nearest_meant + 1;
  for (const HostOptionEntry& entry : host_option_table()) {
    if (!parts.has(entry.needs)) continue;
    const std::size_t distance = edit_distance(typed, entry.name);
    if (distance < nearest_distance) {
      nearest = entry.name;
      nearest_distance = distance;
    }
  }
  return nearest;
}

}  // namespace sundotte
