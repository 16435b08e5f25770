#include "display/draw_string.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/flood_fill.hpp"
#include "display/machine.hpp"
#include "display/program_exit.hpp"
#include "support/scripted_port.hpp"

namespace sundotte {
namespace {

struct Pixel {
  int x;
  int y;
  int attribute;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "(" << p.x << "," << p.y << ")=" << p.attribute;
}

// A display as the mode switch leaves it: graphics, page 0 blank, pen (160, 100) with
// fraction 128, 128, colour 15, no turn, no scale.
class DrawStringTest : public ::testing::Test {
 protected:
  DrawStringTest() { display.mode = ScreenMode::graphics; }

  // Every pixel of page 0 that is not 0, row by row.
  std::vector<Pixel> drawn() const {
    std::vector<Pixel> out;
    for (int y = 0; y < screen_height; ++y) {
      for (int x = 0; x < screen_width; ++x) {
        if (const int a = display.pages[0].at(x, y)) out.push_back({x, y, a});
      }
    }
    return out;
  }

  Point pen() const { return display.pen; }
  std::pair<int, int> fraction() const { return {display.fraction_x, display.fraction_y}; }

  DisplayState display;
};

TEST_F(DrawStringTest, SunRayWorkedExample) {
  display.current_drawing_colour = 14;  // the sun's fill leaves it
  draw_string(display, "bm 60,20; ta 36br10");
  EXPECT_EQ(pen(), (Point{68, 15}));
  EXPECT_EQ(fraction(), std::pair(151, 156));
  EXPECT_TRUE(drawn().empty());

  draw_string(display, "r5");
  EXPECT_EQ(pen(), (Point{72, 13}));
  EXPECT_EQ(fraction(), std::pair(163, 42));  // 156 + 142 carried a pixel
  EXPECT_EQ(drawn(), (std::vector<Pixel>{
                         {71, 13, 14}, {72, 13, 14}, {69, 14, 14}, {70, 14, 14}, {68, 15, 14}}));
}

TEST_F(DrawStringTest, SunRayInOneString) {
  draw_string(display, "bm 60,20; ta 36br10;r5");
  EXPECT_EQ(pen(), (Point{72, 13}));
  EXPECT_EQ(fraction(), std::pair(163, 42));
  EXPECT_EQ(drawn().size(), 5u);
}

// The pen after a string that starts at (100, 100), unturned and unscaled.
struct MoveCase {
  std::string_view text;
  Point pen;
};

class MoveTest : public DrawStringTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, PenEndsAt) {
  draw_string(display, "bm 100,100");
  draw_string(display, GetParam().text);
  EXPECT_EQ(pen(), GetParam().pen) << GetParam().text;
  EXPECT_EQ(fraction(), std::pair(128, 128));
}

INSTANTIATE_TEST_SUITE_P(
    DrawString, MoveTest,
    ::testing::Values(MoveCase{"u", {100, 99}},            // a letter at the end moves 1
                      MoveCase{"ul", {99, 99}},            // a letter before a letter moves 1
                      MoveCase{"l30d 6", {70, 106}},       // "l30d" + number text of 6
                      MoveCase{"r1 0", {110, 100}},        // a blank between digits
                      MoveCase{"R;", {100, 100}},          // no digits: moves 0
                      MoveCase{"e3f4g5h6", {96, 100}},     // the diagonals
                      MoveCase{"u-5", {100, 105}},         // a negative count turns back
                      MoveCase{"m+5,-8", {105, 92}},       // signed first number: relative
                      MoveCase{"m-0,7", {100, 107}},       // "-0" is still a sign
                      MoveCase{"m5,-8", {5, -8}},          // unsigned first: absolute
                      MoveCase{"M 5 , + 8", {5, 8}},       //
                      MoveCase{"s2r5", {102, 100}},        // 5 x 2 / 4 = 2.5, truncated
                      MoveCase{"s2l5", {98, 100}},         // -2.5 truncated toward zero
                      MoveCase{"s4r5", {105, 100}},        // S4: as unscaled
                      MoveCase{"s2m+3,-3", {101, 99}},     // relative M is scaled too
                      MoveCase{"s2m7,9", {7, 9}},          // absolute M is not
                      MoveCase{"s255r200", {-3534, 100}},  // 51000 as 16 bits is -14536
                      MoveCase{"nr5", {100, 100}},         // N: the pen stays
                      MoveCase{"bnr5u", {100, 99}},        // both marks spent on one move
                      MoveCase{"ta0;r7", {107, 100}}));    // TA 0: as no turn

TEST_F(DrawStringTest, NumberAbsorbsBlankAndSemicolon) {
  draw_string(display, "bm 144,110 ;c8u");
  EXPECT_EQ(drawn(), (std::vector<Pixel>{{144, 109, 8}, {144, 110, 8}}));
  EXPECT_EQ(pen(), (Point{144, 109}));
}

TEST_F(DrawStringTest, AbsoluteAndRelativeM) {
  draw_string(display, "ta0;c8;bm 97,145;u10;m+5,-8;");
  EXPECT_EQ(pen(), (Point{102, 127}));
  const std::vector<Pixel> pixels = drawn();
  // u10 from (97, 145) and the step by (5, -8) from (97, 135); nothing from the start.
  EXPECT_EQ(pixels.size(), 11u + 8u);
  EXPECT_EQ(pixels.front(), (Pixel{102, 127, 8}));
  EXPECT_EQ(pixels.back(), (Pixel{97, 145, 8}));
  EXPECT_EQ(display.pages[0].at(160, 100), 0);
}

TEST_F(DrawStringTest, BlankMarkWaitsForTheNextMove) {
  draw_string(display, "bm 10,10;bc3 s4 r5");
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(pen(), (Point{15, 10}));
  EXPECT_EQ(display.current_drawing_colour, 3);
}

TEST_F(DrawStringTest, MarksDoNotOutliveTheirString) {
  draw_string(display, "bm 10,10;b");
  draw_string(display, "r2");
  EXPECT_EQ(drawn(), (std::vector<Pixel>{{10, 10, 15}, {11, 10, 15}, {12, 10, 15}}));
}

TEST_F(DrawStringTest, NoMoveMarkDrawsAndKeepsThePen) {
  draw_string(display, "bm 10,10;c2nr3d1");
  EXPECT_EQ(drawn(),
            (std::vector<Pixel>{{10, 10, 2}, {11, 10, 2}, {12, 10, 2}, {13, 10, 2}, {10, 11, 2}}));
}

// After "ta10" the house's first stroke L20 from (140, 99) is turned counter-clockwise
// like every turned move: X = -20 cos 10 x 256 = -5042.2, so 120 and 78/256 onto the 128;
// Y = 20 sin 10 x A x 256 = 739.8, so 2 and 228/256, which carries: 3 rows down.
TEST_F(DrawStringTest, TurnedLeftMoveLeavesTheRow) {
  draw_string(display, "ta10");
  draw_string(display, "c8;bm 140,99;L20");
  EXPECT_EQ(pen(), (Point{120, 102}));
  EXPECT_EQ(fraction(), std::pair(206, 100));
  EXPECT_EQ(display.pages[0].at(140, 99), 8);
  EXPECT_EQ(display.pages[0].at(120, 102), 8);
  EXPECT_EQ(display.pages[0].at(120, 99), 0);
}

// A quarter turn: R goes up and shrinks by 213/256, U goes left and grows by 256/213.
TEST_F(DrawStringTest, QuarterTurnCorrectsForTheTallPixels) {
  draw_string(display, "a1;bm 100,100;r10");
  EXPECT_EQ(pen(), (Point{100, 92}));  // -2130/256: -9 and 174, carried
  EXPECT_EQ(fraction(), std::pair(128, 46));
  draw_string(display, "u10");
  EXPECT_EQ(pen(), (Point{88, 92}));  // -3077/256: -13 and 251, carried
  EXPECT_EQ(fraction(), std::pair(123, 46));
}

TEST_F(DrawStringTest, FractionOfExactlyOnePixelCarries) {
  draw_string(display, "ta60;bm 100,100;r1");  // X = 128: 128 + 128 = 256
  EXPECT_EQ(pen(), (Point{101, 99}));
  EXPECT_EQ(fraction(), std::pair(0, 200));
}

TEST_F(DrawStringTest, AbsoluteMResetsTheFraction) {
  draw_string(display, "ta36;bm 60,20;br10");
  EXPECT_EQ(fraction(), std::pair(151, 156));
  draw_string(display, "bm 60,20");
  EXPECT_EQ(fraction(), std::pair(128, 128));
}

TEST_F(DrawStringTest, TurnZeroAfterATurnMovesExactly) {
  draw_string(display, "ta36;bm 60,20;br10;ta0;br10");
  EXPECT_EQ(pen(), (Point{78, 15}));
  EXPECT_EQ(fraction(), std::pair(151, 156));  // untouched by the unturned move
}

TEST_F(DrawStringTest, NegativeTurnCountsFrom360) {
  DisplayState other = display;
  draw_string(display, "ta-90;bm 100,100;r10");
  draw_string(other, "ta270;bm 100,100;r10");
  EXPECT_EQ(display.pen, other.pen);
  EXPECT_EQ(pen(), (Point{100, 108}));  // R turned to point down
}

struct ColourCase {
  std::string_view text;
  int colour;
};

class ColourTest : public DrawStringTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourTest, LowEightBitsAndAtMost15) {
  draw_string(display, GetParam().text);
  EXPECT_EQ(display.current_drawing_colour, GetParam().colour) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(DrawString, ColourTest,
                         ::testing::Values(ColourCase{"c8", 8}, ColourCase{"c0", 0},
                                           ColourCase{"c;", 0}, ColourCase{"c16", 15},
                                           ColourCase{"c255", 15}, ColourCase{"c256", 0},
                                           ColourCase{"c264", 8},
                                           ColourCase{"c-1", 15}));  // 255: not the default

TEST_F(DrawStringTest, PaintFillsAtThePenAndTakesItsColour) {
  draw_string(display, "c3bm 0,0;r10d10l10u10;ta36;bm 5,5;br1");
  const std::pair<int, int> turned_fraction = fraction();
  ASSERT_EQ(pen(), (Point{6, 5}));
  draw_string(display, "p4,3");
  EXPECT_EQ(display.pages[0].at(5, 5), 4);
  EXPECT_EQ(display.pages[0].at(1, 9), 4);
  EXPECT_EQ(display.pages[0].at(11, 5), 0);  // outside the outline
  EXPECT_EQ(display.current_drawing_colour, 4);
  EXPECT_EQ(pen(), (Point{6, 5}));
  EXPECT_EQ(fraction(), turned_fraction);
}

TEST_F(DrawStringTest, PaintOffTheScreenDoesNothing) {
  draw_string(display, "c3;bm 0,-1;p4,4");
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(display.current_drawing_colour, 3);
}

TEST_F(DrawStringTest, PenKeepsAnOffScreenPosition) {
  draw_string(display, "bm 5,245;l8d5");
  EXPECT_EQ(pen(), (Point{-3, 250}));
  EXPECT_TRUE(drawn().empty());
  flood_fill(display, step(13, -60), 6, 6);  // from (-3, 250) to (10, 190)
  EXPECT_EQ(pen(), (Point{10, 190}));
  EXPECT_EQ(display.pages[0].at(10, 190), 6);
}

TEST_F(DrawStringTest, MovesOffTheScreenAreClipped) {
  draw_string(display, "bm 315,50;r10");
  EXPECT_EQ(drawn(),
            (std::vector<Pixel>{
                {315, 50, 15}, {316, 50, 15}, {317, 50, 15}, {318, 50, 15}, {319, 50, 15}}));
  EXPECT_EQ(pen(), (Point{325, 50}));
}

TEST_F(DrawStringTest, OnTheTextScreenIsFatal) {
  display.mode = ScreenMode::text;
  try {
    draw_string(display, "u");
    ADD_FAILURE() << "no error";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, exit_fatal);
  }
}

struct BadCase {
  std::string_view text;
  std::string_view names;  // the character and position the message must name
};

class MalformedTest : public DrawStringTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(MalformedTest, IsFatalAndNamesTheCharacter) {
  try {
    draw_string(display, GetParam().text);
    ADD_FAILURE() << "no error for \"" << GetParam().text << "\"";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, exit_fatal);
    EXPECT_EQ(e.message.rfind("draw string: ", 0), 0u) << e.message;
    EXPECT_NE(e.message.find(std::string(GetParam().names) + " in \""), std::string::npos)
        << e.message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    DrawString, MalformedTest,
    ::testing::Values(
        // a character that is not a command
        BadCase{"uQu", "'Q' at position 2"}, BadCase{"u5x", "'x' at position 3"},
        BadCase{"u=5", "'=' at position 2"}, BadCase{"u,5", "',' at position 2"},
        BadCase{"r5 7 -2", "'-' at position 6"},
        // a ";" where no number ends
        BadCase{";u", "';' at position 1"}, BadCase{"bm 10,10;;u", "';' at position 10"},
        BadCase{"c8 ; ;", "';' at position 6"}, BadCase{"b;", "';' at position 2"},
        // T not followed by A
        BadCase{"tb5", "'b' at position 2"}, BadCase{"t 90", "'9' at position 3"},
        // a missing comma
        BadCase{"m5u", "'u' at position 3"}, BadCase{"m5;6", "'6' at position 4"},
        BadCase{"p4u", "'u' at position 3"},
        // A, C, S (and TA) without a number
        BadCase{"au", "'u' at position 2"}, BadCase{"cr5", "'r' at position 2"},
        BadCase{"s u", "'u' at position 3"}, BadCase{"tau", "'u' at position 3"},
        BadCase{"m5,u", "'u' at position 4"}, BadCase{"c", "the end of the text at position 2"},
        // a number out of range
        BadCase{"ta361", "'3' at position 3"}, BadCase{"ta -361", "'-' at position 4"},
        BadCase{"a4", "'4' at position 2"}, BadCase{"a-1", "'-' at position 2"},
        BadCase{"s0", "'0' at position 2"}, BadCase{"s256", "'2' at position 2"},
        // a number too long
        BadCase{"u123456", "'5' at position 6"}, BadCase{"r12345u", "'5' at position 6"},
        // the text ending inside M, T or P
        BadCase{"m", "the end of the text at position 2"},
        BadCase{"bm 5", "the end of the text at position 5"},
        BadCase{"m5, ", "the end of the text at position 5"},
        BadCase{"t", "the end of the text at position 2"},
        BadCase{"ta", "the end of the text at position 3"},
        BadCase{"p4", "the end of the text at position 3"},
        BadCase{"p4,", "the end of the text at position 4"}));

// Drawing a string read once, twice over, leaves the display as drawing its text twice:
// pixels, pen, fraction, colour, turn and scale.
TEST(DrawSteps, DrawAsTheirTextDraws) {
  const std::string_view texts[] = {
      "c6bm 10,97;D4U4ED5U5URD6U6FD4C5D3U7D2ED5U5",
      "bm 60,20; ta 36br10;r5",
      "s8;ta-45;m+12,-7;nR9;bl3;g2",
      "a1;c-1;u7;a3;r7;c300;f4",
      "bm 40,40;r20d20l20u20;bf5;p9,15;m100,100",
  };
  for (const std::string_view text : texts) {
    DisplayState by_text;
    DisplayState by_steps;
    by_text.mode = by_steps.mode = ScreenMode::graphics;
    const DrawSteps steps(text);
    for (int round = 0; round < 2; ++round) {
      draw_string(by_text, text);
      draw_string(by_steps, steps);
    }
    EXPECT_EQ(by_steps.pages[0].pixels, by_text.pages[0].pixels) << text;
    EXPECT_EQ(by_steps.pen, by_text.pen) << text;
    EXPECT_EQ(by_steps.fraction_x, by_text.fraction_x) << text;
    EXPECT_EQ(by_steps.fraction_y, by_text.fraction_y) << text;
    EXPECT_EQ(by_steps.current_drawing_colour, by_text.current_drawing_colour) << text;
    EXPECT_EQ(by_steps.turn.has_value(), by_text.turn.has_value()) << text;
    if (by_steps.turn && by_text.turn) {
      EXPECT_EQ(by_steps.turn->c, by_text.turn->c) << text;
      EXPECT_EQ(by_steps.turn->k1, by_text.turn->k1) << text;
      EXPECT_EQ(by_steps.turn->k2, by_text.turn->k2) << text;
    }
    EXPECT_EQ(by_steps.scale, by_text.scale) << text;
  }
}

// A malformed text fails when it is read, with the message drawing it would give.
TEST(DrawSteps, AMalformedTextFailsAsItsTextWould) {
  DisplayState display;
  display.mode = ScreenMode::graphics;
  for (const std::string_view text : {"uQu", "ta361", "m5,u"}) {
    std::string drawn_message;
    try {
      draw_string(display, text);
    } catch (const ProgramExit& e) {
      drawn_message = e.message;
    }
    try {
      const DrawSteps steps(text);
      ADD_FAILURE() << "no error for \"" << text << "\"";
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.status, exit_fatal);
      EXPECT_EQ(e.message, drawn_message);
    }
  }
}

TEST_F(DrawStringTest, LimitsOfTheNumbersAreAccepted) {
  for (const std::string_view text :
       {"ta-360", "ta360", "ta -0", "a0", "a3", "s1", "s255", "u12345", "bm 0,0;u1234 5 "}) {
    EXPECT_NO_THROW(draw_string(display, text)) << text;
  }
}

// Strings the show draws, as it builds them (number texts: a blank, then the digits).
TEST_F(DrawStringTest, TheShowsOwnStringsAreWellFormed) {
  const std::vector<std::string_view> strings = {
      "c7bm 0,0;bm +0,+10;r5d20r5d5l10u25 bm+15,+25 u25;r15d5l10d5r5d5l5d5r10d5l15",
      "bm +40,+0;u30r15f5d5g5l5f10d5l5h10d10l5",
      "bm +22,+0;h2u26e2r10f2d26g2l10",
      "bm 0,185; c7;u15r8f2d11g2l8",
      "bm +15,+0 ;u15r10d3;l5d3r2d3l2d3r5d3l10",
      "bm +15,+0;u13e2r8f2d13l3u4h2l2g2d4l3",
      "bm +30,+0;u25r9;f4d17g4l9",
      "bm +17,+0;h2u1e2r3e3u3h3l3h2u5e4r10f2d3g2l2h2l2g2d2f2r3f4d6g4l9",
      "bm +22,+0;h3u22;r5d15f2r3e2u15r5d22g3l10",
      "bm +20,+0;u5r5d5l5",
      "bm 60,20; ta 36br10;r5",
      "c7bm 20,85; ta 324br10;r5",
      "ta10",
      "c0;bm 140,99;L20u15E10F10D15R10U15H10L10f10r10",
      "ta0",
      "C6;BM  2,97; D4U4ED5U5URD6U6FD4C5D3U7D2ED5U5",
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one string split over two lines.
      "ta0;c8;bm 97,145;u10;m+5,-8;r30m+5,+11;l13d10l1r1f5u10h5f5r10f2r20e2r10d10l10g2l20h2l10bm+"
      "44,+0;",
      "e5r4l4u10g5e5u5l10m-10,+5l20r20u1h4l18r18u 12",
      "l30d 6u 6l5u4m+10,-5r15u3r4d6l4u3br5r10d3;c15m+52,-30",
      "m-52,+30c8d1m-12,+3l14d1u1r14m+12,-3d8l5d 5r25",
      "m+55,-20c0d1m-55,+20d1m+55,-20;c8m-5,+2d25f3m-25,+5bm -14,-11;u4l16d1bm+4,+3m+60,-100c0r1m-"
      "60,+100r1m+60,-100r1c8m-60,+100l3",
      "c8bm 110, 146;ta  9br4r3c9br3r1",
      "c9bm 195, 145;ta  351br7BU2U4D2L2R2",
      "bm 144,110 ;c8ueefeerddfdghgdghlu",
      "bm 187,110 ;c8urdgh",
      "C7BM 63,25;R5;M+10,+5;F4D15E1D20FD60M+5,+25M-20,-35M-5,-15M+7,+40F5L5H10M-5,-15M+1,+20",
      "M-20,-40H2U30M-5,+26M-2,-25M-2,+5M-3,-10M-4,+15M-2,-10M-5,+20M-2,-30M-2,+10M-3,-30;"
      "U1F2E3FEF2"
      "E2F3E4D2E2F3E2U1E2F1EFE2F3E2U1FEU4",
  };
  for (const std::string_view text : strings) {
    EXPECT_NO_THROW(draw_string(display, text)) << text;
  }
  EXPECT_FALSE(drawn().empty());
}

// The turn lives in the display state between strings: page switches keep it, clearing a
// page drops it, as the smoke puffs after the lawnmower rely on.
TEST(DrawStringTurn, SurvivesSetPagesAndEndsWithClearPage) {
  test::ScriptedPort port;
  Machine machine(port, port);
  machine.set_pages(0, 0);
  machine.draw_string("ta351");
  machine.set_pages(7, 5);
  machine.set_pages(0, 0);
  machine.draw_string("bm 100,100;r10");

  DisplayState turned;
  turned.mode = ScreenMode::graphics;
  draw_string(turned, "ta351;bm 100,100;r10");
  EXPECT_EQ(machine.display().pen, turned.pen);
  EXPECT_EQ(machine.display().fraction_y, turned.fraction_y);
  EXPECT_NE(machine.display().pen.y, 100);

  machine.clear_page();
  machine.draw_string("bm 100,100;r10");
  EXPECT_EQ(machine.display().pen, (Point{110, 100}));
  EXPECT_EQ(machine.display().fraction_x, 128);
  EXPECT_EQ(machine.display().fraction_y, 128);
}

TEST(DrawStringTurn, ClearPageDropsTheScaleToo) {
  test::ScriptedPort port;
  Machine machine(port, port);
  machine.set_pages(0, 0);
  machine.draw_string("s8");
  machine.set_pages(1, 0);
  machine.draw_string("bm 100,100;r5");
  EXPECT_EQ(machine.display().pen, (Point{110, 100}));
  machine.clear_page();
  machine.draw_string("bm 100,100;r5");
  EXPECT_EQ(machine.display().pen, (Point{105, 100}));
}

}  // namespace
}  // namespace sundotte
