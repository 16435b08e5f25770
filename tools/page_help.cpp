// Build-time writer of the web page: fills its template with the help, from the program's
// own table of it, as the page shows it beneath its form: a line a span, in the colour of
// its attribute (the page's classes a0 to a15), in UTF-8.
//
//   page_help <template> <index.html>
//
// The template holds the mark @PAGE_HELP@ once. The page appears whole or not at all.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "display/program_exit.hpp"
#include "frame/help_screen.hpp"
#include "host/output/atomic_file.hpp"
#include "host/terminal/cp437_to_utf8.hpp"

namespace {

constexpr std::string_view mark = "@PAGE_HELP@";

std::string html_text(std::string_view text) {
  std::string html;
  for (const char c : text) {
    if (c == '&') {
      html += "&amp;";
    } else if (c == '<') {
      html += "&lt;";
    } else if (c == '>') {
      html += "&gt;";
    } else {
      html += c;
    }
  }
  return html;
}

std::string help_html() {
  std::string html;
  for (const sundotte::HelpLine& line : sundotte::help_screen()) {
    html += "<span class=\"a" + std::to_string(line.attribute) + "\">" +
            html_text(sundotte::cp437_to_utf8(line.text)) + "</span>\n";
  }
  return html;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: page_help <template> <index.html>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  std::string page = read.str();
  if (!in) {
    std::cerr << "page_help: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::size_t at = page.find(mark);
  if (at == std::string::npos || page.find(mark, at + 1) != std::string::npos) {
    std::cerr << "page_help: " << argv[1] << " must hold " << mark << " once\n";
    return 1;
  }
  page.replace(at, mark.size(), help_html());
  try {
    sundotte::write_file_atomically(argv[2], page);
  } catch (const sundotte::ProgramExit& failure) {
    std::cerr << "page_help: " << failure.message << "\n";
    return 1;
  }
}
