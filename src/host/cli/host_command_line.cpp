#include "host/cli/host_command_line.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "display/program_exit.hpp"
#include "host/cli/host_option_values.hpp"
#include "host/cli/option_suggestion.hpp"
#include "host/cli/printable.hpp"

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

// The window a screen saver daemon hands its module: with --root, or alone when no other
// window is asked for. A module draws for ever.
void take_saver_window(HostOptions& options, const std::set<std::string_view>& seen,
                       const HostParts& parts, std::optional<std::string_view> saver_window_env) {
  // The settings dialog's preview gives its own window after the module's --root.
  const bool root = seen.contains("--root") && !options.saver_window;
  if (root) options.saver_window = 0;
  const bool from_env =
      saver_window_env && parts.window && !options.headless && (root || !options.saver_window);
  if (from_env) {
    options.saver_window = read_window_id(*saver_window_env);
    if (!options.saver_window) {
      host_error("the window XSCREENSAVER_WINDOW names, " + printable(*saver_window_env) + ", " +
                 std::string(window_id_expected));
    }
  }
  if (!options.saver_window) return;
  for (std::string_view alone : {"--headless", "--scale", "--fullscreen"}) {
    if (seen.contains(alone))
      bad_option(alone, "not with a screen saver's window (--window-id, --root)");
  }
  options.forever = true;
}

// A show's option as a screen saver module's switch, as the settings dialog writes them:
// -X, or -S, -T, -D, -R, -V, -B and its number in the next word.
bool is_show_switch(std::string_view arg) {
  return arg.size() == 2 && arg[0] == '-' &&
         std::string_view("XSTDRVB").find(arg[1]) != std::string_view::npos;
}

// What a screen saver daemon's words before the tail become.
struct ModuleWords {
  std::vector<std::string_view> switches;  // the show's options as switches, as given
  std::string tail = "/X/D300";            // a module's: the lawn five minutes, then those
  std::string option;                      // the host option the last word was
};

enum class ModuleWord { none, host_option, show_switch };

// Takes the module's word at args[i], and the value after it: "-root", "-window-id ID" or
// "--window-id ID" into `words.option`, a show's switch into `words.switches` and `.tail`.
ModuleWord take_module_word(std::span<const std::string_view> args, std::size_t& i,
                            ModuleWords& words) {
  const std::string_view arg = args[i];
  if (arg == "-root") {
    words.option = "--root";
    return ModuleWord::host_option;
  }
  if (arg == "-window-id" || arg == "--window-id") {
    if (i + 1 == args.size()) bad_option(arg, "needs ID, as in " + std::string(arg) + " 0x1a00007");
    words.option = "--window-id=" + std::string(args[++i]);
    return ModuleWord::host_option;
  }
  if (!is_show_switch(arg)) return ModuleWord::none;
  words.switches.push_back(arg);
  words.tail += '/';
  words.tail += arg[1];
  if (arg != "-X" && i + 1 < args.size()) {
    words.switches.push_back(args[++i]);
    words.tail += args[i];
  }
  return ModuleWord::show_switch;
}

std::string joined(const std::vector<std::string_view>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += ' ';
    text += words[i];
  }
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

HostOptions read_host_command_line(std::span<const std::string_view> args, const HostParts& parts,
                                   std::optional<std::string_view> saver_window_env) {
  HostOptions options;
  std::set<std::string_view> seen;
  std::vector<std::string_view> tail;
  ModuleWords module;
  bool host_options_end = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (!host_options_end && arg == "--") {
      host_options_end = true;
      continue;
    }
    // Before the tail, all of a module's words; "--window-id ID" anywhere, as the settings
    // dialog's preview puts it after the command it is given.
    if (!host_options_end && (tail.empty() || arg == "--window-id")) {
      const ModuleWord word = take_module_word(args, i, module);
      if (word == ModuleWord::show_switch) continue;
      if (word == ModuleWord::host_option) arg = module.option;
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
    tail.push_back(arg);
  }
  if (!options.keys.empty() && !options.headless) {
    bad_option("--keys", "presses keys only with --headless");
  }
  // Only a key ends an endless run, and headless only --keys presses one.
  if (options.forever && options.headless && options.keys.empty()) {
    bad_option("--forever", "with --headless ends only at a key: give --keys=T");
  }
  take_saver_window(options, seen, parts, saver_window_env);
  if (options.saver_window) {
    // The module's own options after its defaults, which they override; the tail last.
    tail.insert(tail.begin(), module.tail);
  } else {
    // Not a module: the switches were the tail's first words.
    tail.insert(tail.begin(), module.switches.begin(), module.switches.end());
  }
  options.tail = joined(tail);
  return options;
}

}  // namespace sundotte
