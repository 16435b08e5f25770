#include "intro/tell_story.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frame/show.hpp"
#include "support/screen_text.hpp"
#include "support/show_run.hpp"
#include "support/trace_events.hpp"

namespace sundotte {
namespace {

using test::of_kind;
using test::read_cell;
using test::set_up_after_opening;
using test::ShowRun;
using test::trace_events;
using test::TraceEvent;
using test::unreadable_cell;

// A text seen on page 0: row, column of its first character, the text up to its last
// visible character, and its attribute.
using SeenLine = std::tuple<int, int, std::string, int>;

void read_lines(const Page& page, std::set<SeenLine>& seen) {
  for (int row = 1; row <= 25; ++row) {
    std::string text;
    int first = 0;
    int attribute = 0;
    for (int column = 1; column <= 40; ++column) {
      const auto cell = read_cell(page, row, column);
      if (cell.character == unreadable_cell) break;  // the ghost
      if (first == 0 && cell.character == ' ') continue;
      if (first == 0) {
        first = column;
        attribute = cell.attribute;
      }
      text += cell.character;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    if (first != 0) seen.emplace(row, first, text, attribute);
  }
}

TEST(TellStory, PrintsEveryLineAtItsCellInItsAttribute) {
  ShowRun run;
  set_up_after_opening(run, 5);
  std::set<SeenLine> seen;
  std::set<std::pair<int, int>> cursors;
  std::pair<int, int> last_cursor{0, 0};
  run.watch.on_tick = [&](std::uint32_t) {
    const DisplayState& display = run.machine.display();
    const TextCursor cursor = display.cursors[0];
    if (std::pair<int, int>{cursor.row, cursor.column} == last_cursor) return;
    last_cursor = {cursor.row, cursor.column};
    cursors.insert(last_cursor);
    read_lines(display.pages[0], seen);
  };
  run.run(tell_story);

  const std::set<SeenLine> expected{
      {2, 3, "...On ne connaissait pas son nom,", 1},
      {4, 2, "Il devait avoir entre 16 et 18 ans,", 2},
      {6, 2, "Il \x82tait quelqu'un de bien", 3},
      {8, 2, "On ne pouvait rien lui reprocher...", 4},
      {12, 2, "...\x85 part une seule chose", 5},
      {14, 2, "qu'il avait en horreur...", 6},
      {18, 1, "...Il ne voulait pas passer la sundotte.", 7},
      {2, 3, "Il disparut un jour d'\x82t\x82,", 1},
      {4, 2, "Nul ne le revit...", 2},
      {8, 2, "Mais on raconte depuis", 3},
      {10, 2, "que pour se racheter,", 4},
      {14, 2, "...il devra, \x85 tout jamais,", 5},
      {18, 2, "...Passer la sundotte.", 6},
      {3, 1, "Si vous entendez, le soir, tr\x8As tard...", 7},
      {5, 1, "le bruit d'une sundotte, lointaine...", 7},
      {10, 1, "C'est peut-\x88tre...", 1},
  };
  EXPECT_EQ(seen, expected);
  // The cursor behind each line as it is faded in: the 40-character line leaves it in
  // pending wrap, and the first line of page 2 ends with a blank.
  EXPECT_TRUE(cursors.contains({18, 41}));
  EXPECT_TRUE(cursors.contains({2, 30}));
  EXPECT_TRUE(cursors.contains({5, 38}));
}

// One line fade as the trace shows it: the entry it whitens, the colour it rose
// through (its first white-ward write, at level 0, is full green or full red), and the
// entry it dims, if any.
struct SeenFade {
  std::string entry;
  std::string through;
  std::optional<std::string> dims;
  friend bool operator==(const SeenFade&, const SeenFade&) = default;
};

std::ostream& operator<<(std::ostream& out, const SeenFade& fade) {
  return out << "{" << fade.entry << " " << fade.through << " dims " << fade.dims.value_or("-")
             << "}";
}

std::string first_word(const std::string& args) {
  return args.substr(0, args.find(' '));
}

std::vector<SeenFade> line_fades(const std::vector<TraceEvent>& events) {
  std::vector<SeenFade> fades;
  std::optional<std::uint32_t> last_poll;
  for (std::size_t k = 1; k < events.size(); ++k) {
    if (events[k].kind != "poll") continue;
    const bool first_step = !last_poll || *last_poll + 1 != events[k].tick;
    last_poll = events[k].tick;
    if (!first_step) continue;
    const std::string& whiten = events[k - 1].args;
    SeenFade fade{first_word(whiten), whiten.substr(whiten.find(' ') + 1), std::nullopt};
    if (k + 1 < events.size() && events[k + 1].kind == "dac" &&
        events[k + 1].tick == events[k].tick) {
      fade.dims = first_word(events[k + 1].args);
    }
    fades.push_back(fade);
  }
  return fades;
}

TEST(TellStory, FadesEachLineThroughItsPagesColourDimmingTheLineBefore) {
  ShowRun run;
  set_up_after_opening(run, 5);
  run.run(tell_story);
  const std::string green = "0 60 0";
  const std::string red = "60 0 0";
  const std::vector<SeenFade> expected{
      {"1", green, std::nullopt},
      {"2", green, "1"},
      {"3", green, "2"},
      {"4", green, "3"},
      {"5", green, "4"},
      {"6", green, "5"},
      {"7", green, "6"},  // page 1
      {"1", red, std::nullopt},
      {"2", red, "1"},
      {"3", red, "2"},
      {"4", red, "3"},
      {"5", red, "4"},
      {"6", red, "5"},             // page 2
      {"7", red, std::nullopt},    // page 3
      {"1", green, std::nullopt},  // page 4
  };
  EXPECT_EQ(line_fades(trace_events(run.trace.lines)), expected);
}

std::vector<std::string> events_at(const std::vector<TraceEvent>& events, std::uint32_t tick) {
  std::vector<std::string> found;
  for (const TraceEvent& event : events) {
    if (event.tick == tick) found.push_back(event.kind + " " + event.args);
  }
  return found;
}

TEST(TellStory, PagesCloseWithAFadeOutAndPageTwoHasNoPauseBeforeIt) {
  ShowRun run;
  set_up_after_opening(run, 5);
  run.run(tell_story);
  const auto events = trace_events(run.trace.lines);

  std::vector<std::string> pauses;
  for (const TraceEvent& pause : of_kind(events, "pause")) pauses.push_back(pause.args);
  EXPECT_EQ(pauses, (std::vector<std::string>{"1", "3", "1"}));

  // At step 5 a line fade takes 26 ticks: page 1's seven lines end at tick 182.
  using Lines = std::vector<std::string>;
  EXPECT_EQ(events_at(events, 181), (Lines{"dac 7 60 60 60", "poll -", "dac 6 0 0 0"}));
  EXPECT_EQ(events_at(events, 182), (Lines{"pause 1"}));
  for (std::uint32_t tick = 183; tick <= 200; ++tick) EXPECT_TRUE(events_at(events, tick).empty());
  EXPECT_EQ(events_at(events, 201), (Lines{"dac 7 60 60 60"}));
  // The fade-out ends at tick 213, where the ghost is set and page 2 begins.
  EXPECT_EQ(events_at(events, 213),
            (Lines{"dac 7 0 0 0", "pages 0 7", "pages 0 0", "dac 1 0 0 0"}));
  // Page 2's six lines end at tick 369; its fade-out follows with the next tick.
  EXPECT_EQ(events_at(events, 368), (Lines{"dac 6 60 60 60", "poll -", "dac 5 0 0 0"}));
  EXPECT_TRUE(events_at(events, 369).empty());
  EXPECT_EQ(events_at(events, 370), (Lines{"dac 6 60 60 60"}));
  EXPECT_EQ(events_at(events, 382), (Lines{"dac 6 0 0 0", "dac 7 0 0 0"}));
}

TEST(TellStory, LastsAboutAMinuteAtTheDefaultStep) {
  // Per page: line fades of 62 ticks, fade-outs of 31, pauses of 18, 55 and 18 ticks.
  for (const auto& [step, ticks] : {std::pair{2, 15u * 62u + 4u * 31u + 91u},
                                    {5, 15u * 26u + 4u * 13u + 91u},
                                    {1, 15u * 122u + 4u * 61u + 91u}}) {
    ShowRun run;
    set_up_after_opening(run, static_cast<i16>(step));
    run.run(tell_story);
    EXPECT_EQ(run.elapsed(), ticks) << "step " << step;
    // Page 0 is left showing black only.
    for (int entry = 1; entry <= 7; ++entry) {
      EXPECT_EQ(run.machine.display().dac[entry], (Rgb{0, 0, 0})) << entry;
    }
  }
}

TEST(TellStory, TheGhostStandsBesidePageTwo) {
  ShowRun run;
  set_up_after_opening(run, 5);
  std::optional<Page> page_two;
  // Page 0 as the first line of page 2 rises.
  run.watch.on_tick = [&](std::uint32_t) {
    const auto& trace = run.trace.lines;
    if (!page_two && std::any_of(trace.begin(), trace.end(), [](const std::string& line) {
          return line.ends_with("pages 0 0");
        })) {
      page_two = run.machine.display().pages[0];
    }
  };
  run.run(tell_story);

  const auto pages = of_kind(trace_events(run.trace.lines), "pages");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].args, "0 7");  // drawn while the blank page 7 is shown
  EXPECT_EQ(pages[1].args, "0 0");  // then shown with page 2's text
  ASSERT_TRUE(page_two.has_value());
  const BlockBuffer& ghost = run.show.ghost_block;
  ASSERT_EQ(ghost.width, 86);
  ASSERT_EQ(ghost.height, 151);
  int drawn = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (y >= 8 && y < 16 && x < 224) continue;  // the line being faded in
      const bool inside = x >= 230 && x < 230 + 86 && y >= 40 && y < 40 + 151;
      const std::uint8_t expected = inside ? ghost.pixels[(y - 40) * 86 + (x - 230)] : 0;
      ASSERT_EQ(page_two->at(x, y), expected) << x << "," << y;
      drawn += expected != 0;
    }
  }
  EXPECT_GT(drawn, 1000);
}

}  // namespace
}  // namespace sundotte
