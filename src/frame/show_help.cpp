// The help of the /? option on the text screen.
#include "frame/show_help.hpp"

#include "frame/help_screen.hpp"

namespace sundotte {

void show_help(Show& show) {
  Machine& machine = show.machine;
  machine.clear_page();
  for (const HelpLine& line : help_screen()) {
    machine.set_text_color(line.attribute);
    machine.print_line(line.text);
  }
  machine.help_shown();
  machine.end_program();
}

}  // namespace sundotte
