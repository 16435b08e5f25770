// Keys that arrive while the lawn is being drawn, in the middle of a row: the whole show
// runs on, the row is finished on all eight pages, and the poll at its end ends the
// show with the wipe. On the headless clock no key can arrive during drawing, so the
// test's watch puts the key into the keyboard at the moment the row switches to a page.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/show.hpp"
#include "scene_fixture.hpp"

namespace sundotte {
namespace {

using test::SceneShow;

// Rows of grass counted over the whole lawn, from 1: the far lawn's three layers of 24
// rows are rows 1 to 72, the near lawn's four passes of 32 rows 73 to 200.
constexpr int far_rows = 3 * 24;
constexpr int all_rows = far_rows + 4 * 32;

struct Key {
  int row;   // the row being drawn when the key arrives
  int page;  // the page of that row being drawn
  std::uint8_t code = 32;
  std::uint8_t scan = 0;
  bool has_code = true;  // false: a key-down without a character (Shift alone)
};

// What a run of the whole show did: its polls of the grass, the pages at chosen polls,
// and every event after the key's poll.
struct ShowOutcome {
  int status = -1;
  std::vector<std::string> grass_polls;  // the poll results, one a row
  std::map<int, std::vector<Page>> pages_at_row_end;
  std::vector<std::string> events_after_key;
  std::int16_t row_y_at_key = 0;
  std::int16_t row_y_at_poll = 0;
  std::uint32_t ticks_at_poll = 0;
  std::uint32_t ticks_at_end = 0;
  bool animation_began = false;
};

ShowOutcome run_show_with(const std::string& tail, const std::optional<Key>& key,
                          const std::vector<int>& keep_pages_of_rows = {}) {
  SceneShow s;
  s.show.command_tail = tail;
  ShowOutcome run;
  bool key_given = false;
  bool key_polled = false;
  // The grass alone sets a row's base line: before it row_y is still 0.
  const auto in_grass = [&] { return s.show.row_y != 0; };
  s.watch.on_event = [&](std::string_view kind, std::string_view args) {
    if (key_polled) {
      run.events_after_key.push_back(std::string(kind) + " " + std::string(args));
      return;
    }
    if (!in_grass()) return;
    const int row = static_cast<int>(run.grass_polls.size()) + 1;
    if (kind == "pages" && key && !key_given && row == key->row &&
        args == std::to_string(key->page) + " " + std::to_string(key->page)) {
      if (key->has_code) {
        s.machine.keyboard().key_down_with_code(key->code, key->scan);
      } else {
        s.machine.keyboard().key_down_unbuffered();
      }
      key_given = true;
      run.row_y_at_key = s.show.row_y;
    }
    if (kind != "poll" || row > all_rows) return;
    run.grass_polls.emplace_back(args);
    for (int kept : keep_pages_of_rows) {
      if (kept == row) run.pages_at_row_end[row] = s.machine.display().pages;
    }
    if (args != "-") {
      key_polled = true;
      run.row_y_at_poll = s.show.row_y;
      run.ticks_at_poll = s.elapsed();
      run.pages_at_row_end[row] = s.machine.display().pages;
    }
  };
  run.status = s.run_to_end([&] { run_show(s.show); });
  run.ticks_at_end = s.elapsed();
  run.animation_began = s.watch.animation_began;
  return run;
}

struct Case {
  const char* what;
  std::string tail;
  Key key;
  std::string polled;  // what the poll at the end of the row takes
};

TEST(KeyDuringDrawing, EndsTheShowOnceTheRowStandsOnAllEightPages) {
  const std::vector<Case> cases = {
      {"far lawn, second layer, at the row's first page", "/X/S1", {30, 0}, "32"},
      {"far lawn, its last row, at the row's last page", "/X/S2/T1", {far_rows, 7}, "32"},
      {"near lawn, its first row", "/X/S3/R8/V2/B5", {far_rows + 1, 3}, "32"},
      {"near lawn, the row of specks only, third pass", "/X/S2", {far_rows + 2 * 32 + 5, 5}, "32"},
      {"near lawn, a key without a character", "/X/S1", {far_rows + 40, 2, 0, 59}, "0+59"},
      {"the lawn's very last row", "/X/S3", {all_rows, 3}, "32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ShowOutcome keyed = run_show_with(c.tail, c.key);
    const ShowOutcome plain = run_show_with(c.tail + "/D1", std::nullopt, {c.key.row});

    EXPECT_EQ(keyed.status, 0);
    ASSERT_EQ(keyed.grass_polls.size(), static_cast<std::size_t>(c.key.row));
    EXPECT_EQ(keyed.grass_polls.back(), c.polled);
    for (int row = 1; row < c.key.row; ++row) EXPECT_EQ(keyed.grass_polls[row - 1], "-") << row;
    // The key came and went within one row.
    EXPECT_EQ(keyed.row_y_at_key, keyed.row_y_at_poll);

    // Every page holds the row, and nothing more: the same pages as a run without the
    // key shows at the end of that row.
    ASSERT_TRUE(plain.pages_at_row_end.contains(c.key.row));
    const std::vector<Page>& expected = plain.pages_at_row_end.at(c.key.row);
    const std::vector<Page>& shown = keyed.pages_at_row_end.at(c.key.row);
    for (int page = 0; page < 8; ++page) {
      EXPECT_TRUE(shown[page].pixels == expected[page].pixels) << "page " << page;
    }

    // Then nothing more is drawn into the pages: the wipe's ten ticks and the end.
    for (const std::string& event : keyed.events_after_key) {
      EXPECT_FALSE(event.starts_with("pages")) << event;
      EXPECT_FALSE(event.starts_with("poll")) << event;
    }
    EXPECT_EQ(keyed.ticks_at_end - keyed.ticks_at_poll, 10u);
    EXPECT_FALSE(keyed.animation_began);
  }
}

// Shift, Ctrl or Alt alone puts nothing in the buffer: the rows' polls find nothing and
// the show goes on to its animation and its end.
TEST(KeyDuringDrawing, AKeyDownWithoutACharacterIsNotSeen) {
  Key shift{10, 4};
  shift.has_code = false;
  const ShowOutcome run = run_show_with("/X/S1/D1", shift);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.grass_polls, std::vector<std::string>(all_rows, "-"));
  EXPECT_TRUE(run.animation_began);
}

}  // namespace
}  // namespace sundotte
