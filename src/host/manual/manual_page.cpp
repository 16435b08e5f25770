#include "host/manual/manual_page.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "frame/show_options.hpp"
#include "host/cli/host_option_table.hpp"
#include "host/terminal/cp437_to_utf8.hpp"
#include "intro/tale_in_english.hpp"

namespace sundotte {

namespace {

// The code point of the UTF-8 sequence at `at`, and moves past it.
std::uint32_t next_code_point(std::string_view utf8, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(utf8[at++]);
  const int continuations = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  std::uint32_t code = lead & (0x3Fu >> continuations);
  for (int k = 0; k < continuations && at < utf8.size(); ++k) {
    code = (code << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3Fu);
  }
  return code;
}

std::string glyph_name(std::uint32_t code) {
  char name[16];
  std::snprintf(name, sizeof name, "\\[u%04X]", static_cast<unsigned>(code));
  return name;
}

// "--clock=HH:MM:SS[.CC]": the option in bold, its argument in italics.
std::string host_option_tag(const HostOptionEntry& entry) {
  std::string tag = "\\fB" + roff_text(entry.name) + "\\fR";
  if (!entry.argument.empty()) tag += "=\\fI" + roff_text(entry.argument) + "\\fR";
  return tag;
}

// "/S#": the letter in bold, the number's place in italics.
std::string show_option_tag(std::string_view name) {
  if (name.ends_with('#')) {
    return "\\fB" + roff_text(name.substr(0, name.size() - 1)) + "\\fI#\\fR";
  }
  return "\\fB" + roff_text(name) + "\\fR";
}

// A tagged paragraph: the French of the help screen, then its meaning in English. The
// French loses its leading blanks, which would break the line in roff.
std::string french_and_english(std::string_view tag, std::string_view cp437,
                               std::string_view english) {
  cp437.remove_prefix(std::min(cp437.find_first_not_of(' '), cp437.size()));
  return ".TP\n" + std::string(tag) + "\n" + roff_text(cp437_to_utf8(cp437)) + "\n.br\n" +
         roff_text(english) + "\n";
}

std::string show_options() {
  std::string roff;
  const auto options = show_option_table();
  for (std::size_t k = 0; k < options.size(); ++k) {
    if (k == first_lawn_colour_option) {
      roff += ".PP\n" + roff_text(cp437_to_utf8(lawn_colours_heading)) + " (" +
              roff_text(lawn_colours_heading_english) + ")\n";
    }
    roff +=
        french_and_english(show_option_tag(options[k].name), options[k].french, options[k].english);
  }
  return roff;
}

// The host options that work with `parts`, under a subheading for each group.
std::string host_options(const HostParts& parts) {
  std::string roff;
  for (const HostGroupEntry& group : host_option_groups()) {
    std::string rows;
    for (const HostOptionEntry& entry : host_option_table()) {
      if (entry.group == group.group && parts.has(entry.needs))
        rows += ".TP\n" + host_option_tag(entry) + "\n" + roff_text(entry.help) + "\n";
    }
    if (!rows.empty()) roff += ".SS " + roff_text(group.title) + "\n" + rows;
  }
  return roff;
}

std::string show_examples() {
  std::string roff;
  for (const ShowExample& example : show_example_table()) {
    roff += french_and_english("\\fB" + roff_text(example.command) + "\\fR", example.french,
                               example.english);
  }
  return roff;
}

// Each text of the tale in French, in italics, with its English below.
std::string tale_in_english_lines() {
  std::string roff;
  for (const TaleLine& line : tale_in_english()) {
    std::string french = cp437_to_utf8(line.french);
    french.erase(french.find_last_not_of(' ') + 1);
    roff += ".TP\n\\fI" + roff_text(french) + "\\fR\n" + roff_text(line.english) + "\n";
  }
  return roff;
}

std::string filled_line(std::string_view line, std::string_view version, std::string_view date,
                        const HostParts& parts) {
  if (line == "@SHOW_OPTIONS@") return show_options();
  if (line == "@HOST_OPTIONS@") return host_options(parts);
  if (line == "@SHOW_EXAMPLES@") return show_examples();
  if (line == "@TALE_IN_ENGLISH@") return tale_in_english_lines();
  std::string filled;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t open = line.find('@', at);
    const std::size_t close = open == std::string_view::npos ? open : line.find('@', open + 1);
    if (close == std::string_view::npos) {
      filled += line.substr(at);
      break;
    }
    filled += line.substr(at, open - at);
    const std::string_view marker = line.substr(open, close + 1 - open);
    if (marker == "@VERSION@") {
      filled += version;
    } else if (marker == "@DATE@") {
      filled += date;
    } else {
      throw std::invalid_argument("unknown marker " + std::string(marker) + " in the template");
    }
    at = close + 1;
  }
  return filled + "\n";
}

}  // namespace

std::string roff_text(std::string_view utf8) {
  std::string roff;
  if (!utf8.empty() && (utf8.front() == '.' || utf8.front() == '\'')) roff = "\\&";
  for (std::size_t at = 0; at < utf8.size();) {
    const char c = utf8[at];
    if (static_cast<unsigned char>(c) >= 0x80) {
      roff += glyph_name(next_code_point(utf8, at));
      continue;
    }
    ++at;
    if (c == '\\') {
      roff += "\\e";
    } else if (c == '-') {
      roff += "\\-";
    } else {
      roff += c;
    }
  }
  return roff;
}

std::string manual_page(std::string_view page_template, std::string_view version,
                        std::string_view date, const HostParts& parts) {
  std::string page;
  for (std::size_t at = 0; at < page_template.size();) {
    std::size_t end = page_template.find('\n', at);
    if (end == std::string_view::npos) end = page_template.size();
    page += filled_line(page_template.substr(at, end - at), version, date, parts);
    at = end + 1;
  }
  return page;
}

}  // namespace sundotte
