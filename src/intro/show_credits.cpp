// The credits: three texts printed while their entries are black, then made to appear,
// turn and vanish by palette ramps alone.
#include "intro/show_credits.hpp"

#include <array>
#include <string_view>

#include "frame/quit_with_wipe.hpp"
#include "palette/palette_ramp.hpp"

namespace sundotte {

namespace {

struct CreditText {
  i16 row;
  i16 column;
  i16 attribute;
  std::string_view text;
};

constexpr i16 credit_line = 1;
constexpr i16 author = 2;
constexpr i16 date = 3;

constexpr std::array<CreditText, 3> credit_texts{{
    {5, 5, credit_line, "Programm\x82 par:"},
    {10, 10, author, "Atelier Brumal"},
    {24, 32, date, "Juin 95"},
}};

constexpr ColourForm red_level{Component::level, Component::zero, Component::zero};
constexpr ColourForm red_from_white{Component::full, Component::rest, Component::rest};

constexpr std::array<FadeWrite, 1> credit_line_rises{{{credit_line, grey_level}}};
constexpr std::array<FadeWrite, 2> author_rises{{{author, grey_level}, {credit_line, grey_rest}}};
constexpr std::array<FadeWrite, 2> date_rises{{{date, grey_level}, {author, red_from_white}}};
constexpr std::array<FadeWrite, 2> author_and_date_fall{{{author, red_level}, {date, grey_level}}};

constexpr std::int32_t pause_length_seconds = 2;

}  // namespace

void show_credits(Show& show) {
  Machine& machine = show.machine;
  for (const CreditText& credit : credit_texts) {
    machine.set_text_cursor(credit.row, credit.column);
    machine.set_text_color(credit.attribute);
    machine.print_text(credit.text);
  }
  ramp_up(show, credit_line_rises);
  // The only key poll of the credits.
  if (!machine.poll_key().empty()) quit_with_wipe(show);
  machine.pause_seconds(pause_length_seconds);
  ramp_up(show, author_rises);
  ramp_up(show, date_rises);
  machine.pause_seconds(pause_length_seconds);
  ramp_down(show, author_and_date_fall);
}

}  // namespace sundotte
