// The title: speckles, the outlined block letters of both lines, their fills, the
// background cleared, both lines saved, and the outlines turned red.
#include "scene/title.hpp"

#include <string>
#include <string_view>

#include "display/numbers.hpp"
#include "palette/set_dac_color.hpp"

namespace sundotte {

namespace {

// LE RETOUR. The first string sets the outline colour and places the line; each letter
// starts with a blank move from where the one before left the pen.
constexpr std::array<std::string_view, 7> top_line{
    "c7bm 0,0;bm +0,+10;r5d20r5d5l10u25 bm+15,+25 u25;r15d5l10d5r5d5l5d5r10d5l15",  // L E
    "bm +40,+0;u30r15f5d5g5l5f10d5l5h10d10l5",                                      // R
    "bm +25,+0;u30r15d5l10d5r5d10l5d5r10d5l15",                                     // E
    "bm +25,+0;u20l5u10r20d10l5d20l10",                                             // T
    "bm +22,+0;h2u26e2r10f2d26g2l10",                                               // O
    "bm +19,+0;h2u28r5d22f2r4e2u22r5d28g2l14",                                      // U
    "bm +21,+0;u30r15f5d5g5l5f10d5l5h10d10l5",                                      // R
};

// A letter of the bottom line. Its outline starts at its origin, on the base line at
// the foot of its left stroke, and returns there, except the name's U, which ends a
// pixel to the right; `fill` is a point inside it, measured from the origin.
struct Glyph {
  std::string_view strokes;
  Point fill;
  i16 end_shift = 0;
};

// The bottom line's base line: every origin lies on it.
constexpr i16 base_line = 185;

// DE LA: each text carries its own move to the letter's origin.
struct PlacedGlyph {
  std::string_view text;
  i16 advance;  // the x of the origin from where the letter before left the pen
  Point fill;
};
constexpr std::array<PlacedGlyph, 4> de_la{{
    {"bm 0,185; c7;u15r8f2d11g2l8", 0, {3, -1}},               // D
    {"bm +15,+0 ;u15r10d3;l5d3r2d3l2d3r5d3l10", 15, {8, -1}},  // E
    {"bm +25,+0;u15r5d10r5d5l10", 25, {2, -5}},                // L
    {"bm +15,+0;u13e2r8f2d13l3u4h2l2g2d4l3", 15, {1, -5}},     // A
}};

// The 25-pixel letters of the name.
constexpr Glyph name_d{"u25r9;f4d17g4l9", {4, -5}};
constexpr Glyph name_e{"u25r15d5;l10d5r5d5l5d5r10d5l15", {1, -5}};
constexpr Glyph name_n{"u25r5f5u5r5d25l5h5d5l5", {2, -5}};
constexpr Glyph name_o{"h3u19e3r9f3d19g3l9", {-1, -5}};
constexpr Glyph name_s{"h2u1e2r3e3u3h3l3h2u5e4r10f2d3g2l2h2l2g2d2f2r3f4d6g4l9", {5, -5}};
constexpr Glyph name_t{"u15l5u10r20d10l5d15l10", {4, -5}};
constexpr Glyph name_u{"h3u22;r5d15f2r3e2u15r5d22g3l10", {-2, -5}, 1};

// SUNDOTTE: the spacing belongs to the positions, the shapes to the letters.
struct NamePosition {
  i16 advance;
  const Glyph* letter;
};
constexpr std::array<NamePosition, 8> name{{
    {30, &name_s},
    {23, &name_u},
    {18, &name_n},
    {20, &name_d},
    {17, &name_o},
    {22, &name_t},
    {19, &name_t},
    {18, &name_e},
}};

// The three dots, 5 pixels square.
constexpr Glyph dot{"u5r5d5l5", {1, -2}};
constexpr std::array<i16, 3> dot_advances{20, 15, 15};

std::string blank_move(i16 advance) {
  return "bm +" + std::to_string(advance) + ",+0;";
}

// Every glyph of the bottom line as it is drawn, in order, with its origin's advance.
struct BottomGlyph {
  std::string text;
  i16 advance;
  Point fill;
  i16 end_shift;
};
std::array<BottomGlyph, title_fill_count> bottom_line() {
  std::array<BottomGlyph, title_fill_count> glyphs;
  std::size_t k = 0;
  for (const PlacedGlyph& g : de_la) glyphs[k++] = {std::string(g.text), g.advance, g.fill, 0};
  for (const NamePosition& p : name) {
    glyphs[k++] = {blank_move(p.advance) + std::string(p.letter->strokes), p.advance,
                   p.letter->fill, p.letter->end_shift};
  }
  for (i16 advance : dot_advances) {
    glyphs[k++] = {blank_move(advance) + std::string(dot.strokes), advance, dot.fill, 0};
  }
  return glyphs;
}

// Speckles: 26 passes over x 0 to 190, three points for each random height.
constexpr i16 speckle_passes = 26;
constexpr i16 speckle_last_x = 190;
constexpr float speckle_draw = 8.0f;  // the argument given to next_random
constexpr i16 speckle_colour = 6;

constexpr i16 outline_colour = 7;
constexpr i16 letter_fill_colour = 11;

void draw_speckles(Machine& machine) {
  for (i16 pass = 0; pass < speckle_passes; ++pass) {
    for (i16 x = 0; x <= speckle_last_x; ++x) {
      const i16 y = store_int16(static_cast<long double>(machine.next_random(speckle_draw)) * 45);
      machine.plot_point(at(x, y), speckle_colour);
      machine.plot_point(at(static_cast<i16>(x + 5), static_cast<i16>(y + 2)), speckle_colour);
      machine.plot_point(at(static_cast<i16>(x + 1), static_cast<i16>(y - 5)), speckle_colour);
    }
  }
}

}  // namespace

std::array<Point, title_fill_count> title_fill_points() {
  std::array<Point, title_fill_count> points;
  i16 pen_x = 0;
  std::size_t k = 0;
  for (const BottomGlyph& g : bottom_line()) {
    const auto origin_x = static_cast<i16>(pen_x + g.advance);
    points[k++] = {static_cast<i16>(origin_x + g.fill.x), static_cast<i16>(base_line + g.fill.y)};
    pen_x = static_cast<i16>(origin_x + g.end_shift);
  }
  return points;
}

void draw_title(Show& show) {
  Machine& machine = show.machine;
  machine.set_pages(0, 0);
  machine.clear_page();
  draw_speckles(machine);
  for (std::string_view letter : top_line) machine.draw_string(letter);
  for (const BottomGlyph& g : bottom_line()) machine.draw_string(g.text);
  for (Point p : title_fill_points())
    machine.flood_fill(at(p.x, p.y), letter_fill_colour, outline_colour);
  // The first fill reaches every background pixel, speckles included; the second then
  // blackens the whole background, leaving only the speckles inside the top letters.
  machine.flood_fill(at(0, 100), 1, outline_colour);
  machine.flood_fill(at(0, 100), 0, outline_colour);
  machine.save_block(at(0, 0), at(190, 36), show.title_top_block);
  machine.save_block(at(0, 185), at(280, 158), show.title_bottom_block);
  set_dac_color(show, 60, 0, 0, outline_colour);
}

}  // namespace sundotte
