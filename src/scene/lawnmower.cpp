// The lawnmower, once a page: wheels that rock and turn, an engine top that shakes at
// random, and a body in bright colours by day and in the lawn's shades otherwise.
#include "scene/lawnmower.hpp"

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "display/number_text.hpp"
#include "display/numbers.hpp"
#include "scene/lighting.hpp"

namespace sundotte {

namespace {

using namespace std::string_view_literals;

// Pattern tiles, four bytes a row, one a bit plane. The bag: a checkerboard of 8 and 0.
constexpr std::string_view bag_codes = "\x00\x00\x00\xAA\x00\x00\x00\x55"sv;
// The engine grille: every other pixel of one row lit, in 12 by day and 4 otherwise.
constexpr std::string_view day_grille_codes = "\x00\x00\xAA\xAA\x00\x00\x00\x00"sv;
constexpr std::string_view dim_grille_codes = "\x00\x00\xAA\x00\x00\x00\x00\x00"sv;

constexpr i16 frame_colour = 8;  // circles, and the border of every fill
constexpr i16 tyre_colour = 15;
constexpr i16 hub_colour = 0;

constexpr i16 front_x = 110;
constexpr i16 rear_x = 195;
i16 front_y(const Show& show) {
  return static_cast<i16>(145 + show.wheel_lift);
}
i16 rear_y(const Show& show) {
  return static_cast<i16>(146 - show.wheel_lift);
}

void draw_wheel_circles(Show& show) {
  Machine& machine = show.machine;
  machine.draw_circle(at(front_x, front_y(show)), 12.0f, frame_colour);
  machine.draw_circle(at(rear_x, rear_y(show)), 12.0f, frame_colour);
  machine.draw_circle(at(front_x, front_y(show)), 4.0f, frame_colour);
  machine.draw_circle(at(rear_x, rear_y(show)), 4.0f, frame_colour);
}

// Both fill points take their y from the front wheel's lift: the rear one lies 6 pixels
// below its centre on pages 0 to 3 and 4 below it on pages 4 to 7, still inside the tyre.
void fill_tyres(Show& show) {
  const auto y = static_cast<i16>(150 + show.wheel_lift);
  show.machine.flood_fill(at(front_x, y), tyre_colour, frame_colour);
  show.machine.flood_fill(at(rear_x, y), tyre_colour, frame_colour);
}

}  // namespace

// The body: outline, engine block, engine top with the line up to the handle, engine
// front, grass bag and handle. The first string sets the turn to 0, so the body is never
// turned by the tread marks of the page before. With engine_lift 1 the second string
// ends a pixel higher and the fourth's last stroke is a pixel longer, so the pen always
// ends the fourth string at the same point.
void draw_lawnmower_body(Show& show) {
  Machine& machine = show.machine;
  constexpr float engine_top_height = 6.0f;  // formatted as a single
  machine.draw_string(
      "ta0;c8;bm 97,145;u10;m+5,-8;r30m+5,+11;l13d10l1r1f5u10h5f5r10f2r20e2r10d10l10g2l20h2l10bm+"
      "44,+0;");
  machine.draw_string("e5r4l4u10g5e5u5l10m-10,+5l20r20u1h4l18r18u" +
                      number_text(static_cast<i16>(show.engine_lift + 11)));
  machine.draw_string("l30d" + number_text(engine_top_height) + "u" +
                      number_text(engine_top_height) +
                      "l5u4m+10,-5r15u3r4d6l4u3br5r10d3;c15m+52,-30");
  machine.draw_string("m-52,+30c8d1m-12,+3l14d1u1r14m+12,-3d8l5d" +
                      number_text(static_cast<i16>(show.engine_lift + 4)) + "r25");
  machine.draw_string(
      "m+55,-20c0d1m-55,+20d1m+55,-20;c8m-5,+2d25f3m-25,+5bm -14,-11;u4l16d1bm+4,+3m+60,-100c0r1m-"
      "60,+100r1m+60,-100r1c8m-60,+100l3");
}

namespace {

// A body fill: a colour for a flood fill, or one of the two tiles for a pattern fill.
enum class Tile { engine, bag };
using Paint = std::variant<i16, Tile>;

struct BodyFill {
  Point step;  // from the point of the fill before; the first from where the body left the pen
  Paint day;
  Paint dim;  // night and dawn
};

constexpr std::array<BodyFill, 13> body_fills{{
    {{0, 5}, i16{8}, i16{2}},
    {{-5, 4}, i16{12}, i16{4}},
    {{0, -10}, i16{12}, i16{4}},
    {{-5, 12}, i16{12}, i16{4}},
    {{-45, 0}, i16{12}, i16{4}},
    {{0, -15}, i16{0}, i16{1}},
    {{0, -7}, Tile::engine, Tile::engine},
    {{0, -4}, i16{12}, i16{4}},
    {{27, 0}, i16{0}, i16{1}},
    {{-7, -7}, i16{0}, i16{1}},
    {{0, 23}, i16{13}, i16{5}},
    {{20, -6}, i16{12}, i16{4}},
    {{30, 2}, Tile::bag, Tile::bag},
}};

void fill_body(Show& show) {
  const bool day = show.settings.scene_kind == scene_day;
  for (const BodyFill& fill : body_fills) {
    const PointArg point = step(fill.step.x, fill.step.y);
    const Paint& paint = day ? fill.day : fill.dim;
    if (const i16* colour = std::get_if<i16>(&paint)) {
      show.machine.flood_fill(point, *colour, frame_colour);
    } else {
      const std::string& tile =
          std::get<Tile>(paint) == Tile::bag ? show.bag_tile : show.engine_tile;
      show.machine.pattern_fill(point, tile, frame_colour);
    }
  }
}

void fill_hubs(Show& show) {
  show.machine.flood_fill(at(front_x, 145), hub_colour, frame_colour);
  show.machine.flood_fill(at(rear_x, 145), hub_colour, frame_colour);
}

// The strokes of the two strings of a tread mark, after the move to the wheel's centre
// and the turn: read once, drawn for every mark.
struct TreadStrokes {
  DrawSteps outer{"br4r3c9br3r1"};
  DrawSteps inner{"br7BU2U4D2L2R2"};
};

// Five marks round a wheel, turned 9 degrees further on each page; page 0 also draws
// the marks for 360 degrees, over those for 0. Each mark is the strings
// "c8bm x,y;ta a br4r3c9br3r1" and "c9bm x,y;ta a br7BU2U4D2L2R2".
void draw_tread_marks(Show& show, const TreadStrokes& strokes, std::string_view x_text,
                      i16 centre_y) {
  const std::string centre = std::string(x_text) + number_text(centre_y) + ";ta ";
  for (i16 a = static_cast<i16>(9 * show.page_counter); a <= 360; a = static_cast<i16>(a + 72)) {
    show.machine.draw_string("c8bm " + centre + number_text(a));
    show.machine.draw_string(strokes.outer);
    show.machine.draw_string("c9bm " + centre + number_text(a));
    show.machine.draw_string(strokes.inner);
  }
}

void draw_rims(Show& show) {
  show.machine.draw_circle(at(front_x, front_y(show)), 10.0f, frame_colour);
  show.machine.draw_circle(at(rear_x, rear_y(show)), 10.0f, frame_colour);
}

}  // namespace

void draw_lawnmower(Show& show) {
  Machine& machine = show.machine;
  show.bag_tile = std::string(bag_codes);
  const bool day = show.settings.scene_kind == scene_day;
  const TreadStrokes strokes;
  for (show.page_counter = 0; show.page_counter <= 7; ++show.page_counter) {
    machine.set_pages(show.page_counter, 7);
    show.engine_lift =
        store_int16(floor_real(static_cast<long double>(machine.next_random(2.0f)) * 2));
    show.wheel_lift = show.page_counter < 4 ? 1 : 0;
    show.engine_tile = std::string(day ? day_grille_codes : dim_grille_codes);
    draw_wheel_circles(show);
    fill_tyres(show);
    draw_lawnmower_body(show);
    fill_body(show);
    fill_hubs(show);
    draw_tread_marks(show, strokes, "110,", front_y(show));
    draw_tread_marks(show, strokes, "195,", rear_y(show));
    draw_rims(show);
  }
  for (show.page_counter = 0; show.page_counter <= 7; ++show.page_counter) {
    machine.set_pages(show.page_counter, 7);
    machine.plot_point(at(124, 128), 0);
  }
}

}  // namespace sundotte
