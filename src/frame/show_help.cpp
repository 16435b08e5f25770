// The help of the /? option: the notice, the options in two groups and the examples.
#include "frame/show_help.hpp"

#include <string_view>

#include "frame/show_options.hpp"

namespace sundotte {

namespace {

constexpr i16 grey = 7;
constexpr i16 magenta = 5;

void print(Machine& machine, i16 attribute, std::string_view text) {
  machine.set_text_color(attribute);
  machine.print_line(text);
}

}  // namespace

void show_help(Show& show) {
  Machine& machine = show.machine;
  machine.clear_page();
  print(machine, 2, "");
  print(machine, grey, "Carte compatible VGA requise.");
  const auto options = show_option_table();
  for (std::size_t k = 0; k < options.size(); ++k) {
    if (k == first_lawn_colour_option) {
      print(machine, grey, "");
      print(machine, magenta, lawn_colours_heading);
    }
    print(machine, options[k].attribute, help_line(options[k]));
  }
  print(machine, grey, "");
  for (const ShowExample& example : show_example_table()) {
    print(machine, grey, help_line(example));
  }
  machine.help_shown();
  machine.end_program();
}

}  // namespace sundotte
