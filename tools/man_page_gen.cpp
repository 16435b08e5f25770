// Build-time writer of the manual page: fills the page's template with the option lists
// of the program's own tables, the host options those of the parts the program links.
//
//   man_page_gen <template> <version> <date> <out.6>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "display/program_exit.hpp"
#include "host/manual/manual_page.hpp"
#include "host/output/atomic_file.hpp"
#include "host/run/run_parts.hpp"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: man_page_gen <template> <version> <date> <out.6>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream page_template;
  page_template << in.rdbuf();
  if (!in) {
    std::cerr << "man_page_gen: cannot read " << argv[1] << "\n";
    return 1;
  }
  try {
    sundotte::write_file_atomically(argv[4],
                                    sundotte::manual_page(page_template.str(), argv[2], argv[3],
                                                          sundotte::linked_parts.offered()));
  } catch (const sundotte::ProgramExit& failure) {
    std::cerr << "man_page_gen: " << failure.message << "\n";
    return 1;
  } catch (const std::exception& failure) {
    std::cerr << "man_page_gen: " << failure.what() << "\n";
    return 1;
  }
}
