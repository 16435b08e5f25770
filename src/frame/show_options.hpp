// The show's options as its help screen lists them, each with its meaning in English:
// the help screen, the manual page and the README's table all follow this one table.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "display/types.hpp"

namespace sundotte {

struct ShowOption {
  std::string_view name;     // "/S#"
  std::string_view french;   // the help screen's text after the arrow, code page 437
  std::string_view english;  // what the option does, for readers without French
  i16 attribute;             // its colour on the help screen
};

// The help screen's examples: a command, what it shows in French and in English.
struct ShowExample {
  std::string_view command;  // "sundotte /s2/t1/d60"
  std::string_view french;
  std::string_view english;
};

// The options in the help screen's order: /? /X /S /T /D, then the lawn colours /R /V /B.
std::span<const ShowOption> show_option_table();
std::span<const ShowExample> show_example_table();

// Where the lawn colours begin in the option table: the help screen puts its heading
// above them.
inline constexpr std::size_t first_lawn_colour_option = 5;

// The heading above the lawn colours on the help screen, code page 437, and in English.
inline constexpr std::string_view lawn_colours_heading =
    "Couleurs personnalis\x82"
    "es du gazon!";
inline constexpr std::string_view lawn_colours_heading_english = "Custom lawn colours!";

// "/S#  --->Type d'animation ...": the option's line on the help screen.
std::string help_line(const ShowOption& option);
// "Ex: sundotte /s2/t1/d60      ---> La nuit, ...": the example's line.
std::string help_line(const ShowExample& example);

}  // namespace sundotte
