// The manual page: its option lists come from the code's tables, and the texts in them
// reach roff as literal text.
#include "host/manual/manual_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/show_options.hpp"
#include "host/cli/host_option_table.hpp"
#include "host/terminal/cp437_to_utf8.hpp"
#include "intro/tale_in_english.hpp"

namespace sundotte {
namespace {

TEST(RoffText, EscapesWhatRoffWouldActOn) {
  const struct {
    std::string utf8;
    std::string roff;
  } cases[] = {
      {"plain text", "plain text"},
      {"--keys=T", "\\-\\-keys=T"},
      {"C:\\>", "C:\\e>"},
      {"d\xC3\xA9"
       "faut",
       "d\\[u00E9]faut"},
      {"\xE2\x86\x92 \xF0\x9F\x98\x80", "\\[u2192] \\[u1F600]"},
      {".TH", "\\&.TH"},
      {"' ' vert", "\\&' ' vert"},
      {"a . b ' c", "a . b ' c"},
  };
  for (const auto& c : cases) EXPECT_EQ(roff_text(c.utf8), c.roff) << c.utf8;
}

const std::string page_template =
    ".TH SUNDOTTE 6 \"@DATE@\" \"sundotte @VERSION@\"\n"
    ".SH OPTIONS\n"
    "@SHOW_OPTIONS@\n"
    ".SH HOST OPTIONS\n"
    "@HOST_OPTIONS@\n"
    ".SH EXAMPLES\n"
    "@SHOW_EXAMPLES@\n"
    ".SH THE TALE IN ENGLISH\n"
    "@TALE_IN_ENGLISH@\n";

constexpr HostParts every_part{.window = true, .recording = true};

TEST(ManualPage, FillsTheVersionAndDate) {
  const std::string page = manual_page(page_template, "1.2.3", "2026-12-24", every_part);
  EXPECT_TRUE(page.starts_with(".TH SUNDOTTE 6 \"2026-12-24\" \"sundotte 1.2.3\"\n")) << page;
  EXPECT_EQ(page.find('@'), std::string::npos) << page;
}

TEST(ManualPage, ListsEveryOptionOfBothTablesWithItsTexts) {
  const std::string page = manual_page(page_template, "1", "today", every_part);
  for (const ShowOption& option : show_option_table()) {
    const std::string french = cp437_to_utf8(option.french);
    EXPECT_NE(page.find(roff_text(french.substr(french.find_first_not_of(' ')))), std::string::npos)
        << option.name;
    EXPECT_NE(page.find(roff_text(option.english)), std::string::npos) << option.name;
  }
  for (const ShowExample& example : show_example_table()) {
    EXPECT_NE(page.find(".TP\n\\fB" + roff_text(example.command) + "\\fR\n"), std::string::npos)
        << example.command;
  }
  for (const HostOptionEntry& entry : host_option_table()) {
    const std::string tag = "\\fB" + roff_text(entry.name) + "\\fR";
    EXPECT_NE(page.find(".TP\n" + tag), std::string::npos) << entry.name;
    EXPECT_NE(page.find(roff_text(entry.help)), std::string::npos) << entry.name;
  }
  // The options in the tables' order: /? first, the lawn colours' heading before /R.
  EXPECT_LT(page.find("\\fB/?\\fR"), page.find("\\fB/X\\fR"));
  EXPECT_LT(page.find("Couleurs personnalis\\[u00E9]es du gazon!"), page.find("\\fB/R\\fI#"));
  EXPECT_LT(page.find("\\fB/D\\fI#"), page.find("Couleurs personnalis"));
}

TEST(ManualPage, LeavesOutTheHostOptionsOfPartsNotLinked) {
  const std::string page = manual_page(page_template, "1", "today", HostParts{});
  for (const HostOptionEntry& entry : host_option_table()) {
    const std::string tag = ".TP\n\\fB" + roff_text(entry.name) + "\\fR";
    EXPECT_EQ(page.find(tag) != std::string::npos, entry.needs == HostPart::always) << entry.name;
  }
}

TEST(ManualPage, GivesTheTaleInEnglishLineByLineInTheShowsOrder) {
  const std::string page = manual_page(page_template, "1", "today", every_part);
  std::size_t at = page.find(".SH THE TALE IN ENGLISH\n");
  ASSERT_NE(at, std::string::npos);
  for (const TaleLine& line : tale_in_english()) {
    std::string french = cp437_to_utf8(line.french);
    french.erase(french.find_last_not_of(' ') + 1);
    at = page.find(".TP\n\\fI" + roff_text(french) + "\\fR\n" + roff_text(line.english) + "\n", at);
    ASSERT_NE(at, std::string::npos) << line.english;
  }
}

// The installed page, from its template: the sections a reader looks for, in the usual
// order; the host options under their groups' subheadings; every signal that ends a run
// with its status.
TEST(ManualPage, TheInstalledPageHasItsSectionsAndEverySignalsStatus) {
  std::ifstream in(std::string(SUNDOTTE_SOURCE_DIR) + "/packaging/sundotte.6.in");
  ASSERT_TRUE(in);
  std::ostringstream page_template;
  page_template << in.rdbuf();
  const std::string page = manual_page(page_template.str(), "1", "today", every_part);
  std::vector<std::string> sections;
  std::vector<std::string> subsections;
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".SH ")) sections.push_back(line.substr(4));
    if (line.starts_with(".SS ") && sections.back() == "HOST OPTIONS")
      subsections.push_back(line.substr(4));
  }
  EXPECT_EQ(sections,
            (std::vector<std::string>{"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "HOST OPTIONS",
                                      "KEYS", "EXIT STATUS", "ENVIRONMENT", "FILES",
                                      "THE TALE IN ENGLISH", "EXAMPLES", "SEE ALSO"}));
  std::vector<std::string> groups;
  for (const HostGroupEntry& group : host_option_groups()) groups.emplace_back(group.title);
  EXPECT_EQ(subsections, groups);
  for (const HostOptionEntry& entry : host_option_table()) {
    const auto group =
        std::find_if(host_option_groups().begin(), host_option_groups().end(),
                     [&](const HostGroupEntry& g) { return g.group == entry.group; });
    const std::size_t heading = page.find(".SS " + std::string(group->title) + "\n");
    const std::size_t next = page.find(".SS ", heading + 1);
    const std::size_t at = page.find(".TP\n\\fB" + roff_text(entry.name) + "\\fR");
    EXPECT_TRUE(heading < at && at < next) << entry.name;
  }
  const std::string exit_status = page.substr(page.find(".SH EXIT STATUS"));
  for (const auto& [number, name] : {std::pair{SIGINT, "SIGINT"}, std::pair{SIGTERM, "SIGTERM"},
                                     std::pair{SIGQUIT, "SIGQUIT"}, std::pair{SIGHUP, "SIGHUP"}}) {
    EXPECT_NE(exit_status.find(std::to_string(128 + number) + " for " + name), std::string::npos)
        << name;
  }
  // Every recording the program makes is named where it says what the program does.
  const std::string description = page.substr(
      page.find(".SH DESCRIPTION"), page.find(".SH OPTIONS") - page.find(".SH DESCRIPTION"));
  for (const char* recording : {"GIF", "MP4", "PNG"}) {
    EXPECT_NE(description.find(recording), std::string::npos) << recording;
  }
}

TEST(ManualPage, AnUnknownMarkerIsAnError) {
  EXPECT_THROW(manual_page("@SHOW_OPTIONS@\n.SH @AUTHOR@\n", "1", "today", every_part),
               std::invalid_argument);
  EXPECT_EQ(manual_page("mail\\(at sign @ here\n", "1", "today", every_part),
            "mail\\(at sign @ here\n");
}

}  // namespace
}  // namespace sundotte
