#include "host/cli/host_command_line.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "host/cli/host_option_values.hpp"
#include "host/cli/option_suggestion.hpp"

namespace sundotte {

namespace {

// The entry of the option `name`; an unknown one is a host error, which names the option
// meant where one is near, and else where the options are listed.
const HostOptionEntry& entry_of(std::string_view name, const HostParts& parts) {
  auto table = host_option_table();
  auto entry = std::find_if(table.begin(), table.end(),
                            [&](const HostOptionEntry& e) { return e.name == name; });
  if (entry != table.end()) return *entry;
  if (const std::optional<std::string_view> meant = option_suggestion(name, parts)) {
    bad_option(name, "unknown; did you mean " + std::string(*meant) + "?");
  }
  bad_option(name, "unknown (sundotte --help lists the host options)");
}

void read_option(HostOptions& options, const HostOptionEntry& entry, const HostParts& parts,
                 std::string_view option, std::optional<std::string_view> argument) {
  if (!parts.has(entry.needs)) bad_option(option, "not available in this build");
  if (entry.argument.empty()) {
    if (argument) bad_option(option, "takes no argument");
  } else if (!argument || argument->empty()) {
    bad_option(option, "needs " + std::string(entry.argument) + ", as in " + option_usage(entry));
  }
  entry.read(options, option, argument.value_or(""));
}

}  // namespace

HostOptions read_host_command_line(std::span<const std::string_view> args, const HostParts& parts) {
  HostOptions options;
  std::set<std::string_view> seen;
  std::string tail;
  bool host_options_end = false;
  bool first_word = true;
  for (std::string_view arg : args) {
    if (!host_options_end && arg == "--") {
      host_options_end = true;
      continue;
    }
    if (!host_options_end && arg.starts_with("--")) {
      std::size_t equals = arg.find('=');
      std::string_view name = arg.substr(0, equals);
      std::optional<std::string_view> argument;
      if (equals != std::string_view::npos) argument = arg.substr(equals + 1);
      const HostOptionEntry& entry = entry_of(name, parts);
      if (!seen.insert(entry.name).second && !entry.repeats)
        bad_option(name, "given more than once");
      read_option(options, entry, parts, arg, argument);
      continue;
    }
    if (!first_word) tail += ' ';
    tail += arg;
    first_word = false;
  }
  if (!options.keys.empty() && !options.headless) {
    bad_option("--keys", "presses keys only with --headless");
  }
  options.tail = tail.substr(std::min(tail.find_first_not_of(' '), tail.size()));
  return options;
}

}  // namespace sundotte
