// The one table of host options: name, argument, help line, group and reader of each, and
// the part of the host its work needs. The command line reader, --help, the manual page
// and the README's tables all follow it: a new option is a row, and its reader if it is new.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/cli/host_options.hpp"

namespace sundotte {

// What an option's work needs beside the headless host and its pictures. A program may
// leave the window or the recordings out (the WebAssembly build has neither): it knows
// their options but refuses them, and --help leaves them out.
enum class HostPart { always, window, recording };

// The parts a program links.
struct HostParts {
  bool window = false;
  bool recording = false;

  bool has(HostPart part) const;
};

// What a user reaches for an option to do; --help, the manual page and the README list the
// options under these headings, in this order, and each row in the table's order.
enum class HostGroup { watch, record, test, other };

struct HostGroupEntry {
  HostGroup group;
  std::string_view title;  // "Watching"
};

std::span<const HostGroupEntry> host_option_groups();

struct HostOptionEntry {
  std::string_view name;      // "--clock"
  std::string_view argument;  // what follows "=", as shown to the user; empty: none
  std::string_view help;      // one sentence, as --help (wrapped) and the README give it
  HostGroup group;
  HostPart needs;
  bool repeats;  // may be given more than once
  // Takes the value (what follows "=", empty for an option without argument) into
  // `options`; a bad one is a host error that shows `option`, the argument as written.
  void (*read)(HostOptions& options, std::string_view option, std::string_view value);
};

std::span<const HostOptionEntry> host_option_table();

// The option as the user writes it: "--clock=HH:MM:SS[.CC]", or "--help".
std::string option_usage(const HostOptionEntry& entry);

// The columns a line of --help or a host error may take: fewer than 80, so that a
// terminal of 80 columns never wraps one.
inline constexpr std::size_t terminal_columns = 79;

// `words` as lines of at most `columns` characters, broken at blanks: the first line
// begins with `first`, each later one with `indent` blanks. A word longer than a line
// stands alone on its own.
std::string wrapped(std::string_view first, std::string_view words, std::size_t indent,
                    std::size_t columns = terminal_columns);

// The text of --help: usage, and the options that work with `parts` under their groups'
// headings, each option's help wrapped beside it.
std::string host_usage(const HostParts& parts);

}  // namespace sundotte
