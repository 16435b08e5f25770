// The manual page sundotte(6), in roff: a written page whose option lists are filled in
// from the code's option tables, so that the page, --help, /? and the README agree.
#pragma once

#include <string>
#include <string_view>

#include "host/cli/host_option_table.hpp"

namespace sundotte {

// The page from its template: the lines "@SHOW_OPTIONS@", "@HOST_OPTIONS@",
// "@SHOW_EXAMPLES@" and "@TALE_IN_ENGLISH@" become the lists of the tables (of the host
// options, those that work with `parts`, under a subheading for each group), "@VERSION@"
// and "@DATE@" the values given. A marker left unknown is an error (std::invalid_argument).
std::string manual_page(std::string_view page_template, std::string_view version,
                        std::string_view date, const HostParts& parts);

// UTF-8 text as roff prints it literally: backslashes and minus signs escaped, every
// character beyond ASCII as its \[uXXXX] name, a leading control character made text.
std::string roff_text(std::string_view utf8);

}  // namespace sundotte
