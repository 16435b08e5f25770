// The lines of the /? help: the notice, the options in two groups and the examples.
#include "frame/help_screen.hpp"

#include <cstddef>

#include "frame/show_options.hpp"

namespace sundotte {

namespace {

constexpr i16 grey = 7;
constexpr i16 magenta = 5;

}  // namespace

std::vector<HelpLine> help_screen() {
  std::vector<HelpLine> lines{{2, ""}, {grey, "Carte compatible VGA requise."}};
  const auto options = show_option_table();
  for (std::size_t k = 0; k < options.size(); ++k) {
    if (k == first_lawn_colour_option) {
      lines.push_back({grey, ""});
      lines.push_back({magenta, std::string(lawn_colours_heading)});
    }
    lines.push_back({options[k].attribute, help_line(options[k])});
  }
  lines.push_back({grey, ""});
  for (const ShowExample& example : show_example_table()) {
    lines.push_back({grey, help_line(example)});
  }
  return lines;
}

}  // namespace sundotte
