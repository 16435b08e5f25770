// The tale in four pages. Each line is printed while its entry is black and brought up
// by a line fade, which dims the line before it; each page closes with a fade-out of
// its last line. Texts in code page 437 (0x82 é, 0x8A è, 0x85 à).
#include "intro/tell_story.hpp"

#include <array>
#include <span>
#include <string_view>

#include "palette/line_fades.hpp"
#include "palette/palette_ramp.hpp"
#include "scene/ghost.hpp"

namespace sundotte {

namespace {

struct StoryLine {
  i16 row;
  i16 column;
  i16 attribute;
  std::string_view text;
  i16 prev_attr;
};

using LineFadeRoutine = void (*)(Show&);

constexpr std::array<StoryLine, 7> page_one{{
    {2, 3, 1, "...On ne connaissait pas son nom,", 0},
    {4, 2, 2, "Il devait avoir entre 16 et 18 ans,", 1},
    {6, 2, 3, "Il \x82tait quelqu'un de bien", 2},
    {8, 2, 4, "On ne pouvait rien lui reprocher...", 3},
    {12, 2, 5, "...\x85 part une seule chose", 4},
    {14, 2, 6, "qu'il avait en horreur...", 5},
    {18, 1, 7, "...Il ne voulait pas passer la sundotte.", 6},
}};

constexpr std::array<StoryLine, 6> page_two{{
    {2, 3, 1, "Il disparut un jour d'\x82t\x82, ", 0},
    {4, 2, 2, "Nul ne le revit...", 1},
    {8, 2, 3, "Mais on raconte depuis", 2},
    {10, 2, 4, "que pour se racheter,", 3},
    {14, 2, 5, "...il devra, \x85 tout jamais,", 4},
    {18, 2, 6, "...Passer la sundotte.", 5},
}};

// Page three: two lines in one attribute, brought up together by a single fade.
constexpr i16 page_three_attribute = 7;
constexpr std::array<StoryLine, 2> page_three{{
    {3, 1, page_three_attribute, "Si vous entendez, le soir, tr\x8As tard... ", 0},
    {5, 1, page_three_attribute, "le bruit d'une sundotte, lointaine...", 0},
}};

constexpr StoryLine page_four{10, 1, 1, "C'est peut-\x88tre...", 0};

constexpr std::array<FadeWrite, 1> entry_7_falls{{{7, grey_level}}};
constexpr std::array<FadeWrite, 1> entry_6_falls{{{6, grey_level}}};
constexpr std::array<FadeWrite, 1> entry_1_falls{{{1, grey_level}}};

constexpr i16 ghost_left = 230;
constexpr i16 ghost_top = 40;

void print_story_line(Machine& machine, const StoryLine& line) {
  machine.set_text_cursor(line.row, line.column);
  machine.set_text_color(line.attribute);
  machine.print_text(line.text);
}

void line_step(Show& show, const StoryLine& line, LineFadeRoutine fade) {
  print_story_line(show.machine, line);
  show.line_attr = line.attribute;
  show.prev_attr = line.prev_attr;
  fade(show);
}

// The first line of a page comes up alone; each later one dims the line before it.
void tell_lines(Show& show, std::span<const StoryLine> lines, i16 dimming, LineFadeRoutine fade) {
  line_step(show, lines.front(), fade);
  show.dim_prev = dimming;
  for (const StoryLine& line : lines.subspan(1)) line_step(show, line, fade);
}

void close_page(Show& show) {
  show.dim_prev = 0;
  show.machine.clear_page();
}

void tell_page_one(Show& show) {
  tell_lines(show, page_one, 1, fade_in_green);
  show.machine.pause_seconds(1);
  ramp_down(show, entry_7_falls);
  close_page(show);
}

// The ghost stands at the right of the screen while page two is told.
void set_ghost_beside_text(Show& show) {
  draw_ghost(show);
  show.machine.put_block(at(ghost_left, ghost_top), show.ghost_block, CombineMode::xor_);
  show.machine.set_pages(0, 0);
}

void tell_page_two(Show& show) {
  tell_lines(show, page_two, 2, fade_in_red);
  ramp_down(show, entry_6_falls);  // at once: this page has no pause before its fade-out
  close_page(show);
}

void tell_page_three(Show& show) {
  for (const StoryLine& line : page_three) print_story_line(show.machine, line);
  show.line_attr = page_three_attribute;
  fade_in_red(show);
  show.machine.pause_seconds(3);
  ramp_down(show, entry_7_falls);
  show.machine.clear_page();
}

void tell_page_four(Show& show) {
  line_step(show, page_four, fade_in_green);
  show.machine.pause_seconds(1);
  ramp_down(show, entry_1_falls);
}

}  // namespace

void tell_story(Show& show) {
  tell_page_one(show);
  set_ghost_beside_text(show);
  tell_page_two(show);
  tell_page_three(show);
  tell_page_four(show);
}

}  // namespace sundotte
