// The shown picture: pixels of the visual page or of the text screen, and the colour
// each attribute shows through the attribute table and the DAC.
#include "display/picture.hpp"

#include <gtest/gtest.h>

#include "display/font.hpp"
#include "display/screen.hpp"

namespace sundotte {
namespace {

// The 8x16 glyph shown in text cell (row, column), read back from the picture.
Glyph16 shown_glyph(const ShownPicture& picture, int row, int column, std::uint8_t attribute) {
  Glyph16 rows{};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int px = (column - 1) * 9 + x;
      const int py = (row - 1) * 16 + y;
      if (picture.pixels[static_cast<std::size_t>(py) * picture.width + px] == attribute) {
        rows[y] = static_cast<std::uint8_t>(rows[y] | (0x80 >> x));
      }
    }
  }
  return rows;
}

TEST(ShownPicture, StartUpTextScreenShowsThePromptInLightGrey) {
  DisplayState display = start_up_display();
  show_prompt(display, "sundotte /s2/t1/d60");
  const ShownPicture picture = shown_picture(display);
  EXPECT_TRUE(picture.text_screen);
  EXPECT_EQ(picture.width, 720);
  EXPECT_EQ(picture.height, 400);
  ASSERT_EQ(picture.pixels.size(), 720u * 400u);
  const std::string typed = "C:\\>sundotte /s2/t1/d60";
  for (std::size_t i = 0; i < typed.size(); ++i) {
    EXPECT_EQ(shown_glyph(picture, 1, static_cast<int>(i) + 1, 7),
              glyph16(static_cast<std::uint8_t>(typed[i])))
        << i;
  }
  // The ninth column of every cell and everything after the prompt is background.
  for (int y = 0; y < 400; ++y) {
    for (std::size_t column = 1; column <= 80; ++column) {
      ASSERT_EQ(picture.pixels[static_cast<std::size_t>(y) * 720 + column * 9 - 1], 0);
    }
  }
  for (std::size_t p = std::size_t{16} * 720; p < picture.pixels.size(); ++p)
    ASSERT_EQ(picture.pixels[p], 0);
  EXPECT_EQ(display.text_screen.cursor.row, 2);
  EXPECT_EQ(display.text_screen.cursor.column, 1);
  EXPECT_EQ(picture.palette[7], (Rgb{42, 42, 42}));
  EXPECT_EQ(picture.palette[0], (Rgb{0, 0, 0}));
}

TEST(ShowPrompt, ACommandLongerThanARowGoesOnOnTheNext) {
  DisplayState display = start_up_display();
  show_prompt(display, "sundotte " + std::string(80, 'x'));  // 4 + 9 + 80 characters
  EXPECT_EQ(display.text_screen.at(1, 80).character, 'x');
  EXPECT_EQ(display.text_screen.at(2, 13).character, 'x');
  EXPECT_EQ(display.text_screen.at(2, 14).character, ' ');
  EXPECT_EQ(display.text_screen.cursor.row, 3);
  DisplayState exact = start_up_display();
  show_prompt(exact, std::string(76, 'y'));  // a full row
  EXPECT_EQ(exact.text_screen.at(2, 1).character, ' ');
  EXPECT_EQ(exact.text_screen.cursor.row, 2);
}

TEST(ShownPicture, TextScreenPaletteGoesThroughTheTextAttributeTable) {
  DisplayState display = start_up_display();
  const struct {
    int attribute;
    Rgb colour;
  } standard[] = {{1, {0, 0, 42}},   {6, {42, 21, 0}},   {7, {42, 42, 42}},  {8, {21, 21, 21}},
                  {9, {21, 21, 63}}, {14, {63, 63, 21}}, {15, {63, 63, 63}}, {12, {63, 21, 21}}};
  ShownPicture picture = shown_picture(display);
  for (const auto& c : standard) EXPECT_EQ(picture.palette[c.attribute], c.colour) << c.attribute;
  display.dac[7] = Rgb{20, 20, 20};  // the start fade dims light grey
  display.dac[6] = Rgb{1, 1, 1};     // shown by no attribute on this screen
  display.dac[20] = Rgb{2, 3, 4};    // attribute 6
  picture = shown_picture(display);
  EXPECT_EQ(picture.palette[7], (Rgb{20, 20, 20}));
  EXPECT_EQ(picture.palette[6], (Rgb{2, 3, 4}));
}

TEST(ShownPicture, GraphicsModeShowsTheVisualPageThroughItsAttributeTable) {
  DisplayState display = start_up_display();
  set_pages(display, 3, 5);
  display.pages[5].at(0, 0) = 12;
  display.pages[5].at(319, 199) = 3;
  display.pages[3].at(1, 0) = 9;  // the active page is not shown
  const struct {
    int attribute;
    Rgb colour;
  } standard[] = {{0, {0, 0, 0}},     {1, {0, 0, 42}},    {6, {42, 21, 0}},   {7, {42, 42, 42}},
                  {8, {21, 21, 21}},  {9, {21, 21, 63}},  {10, {21, 63, 21}}, {11, {21, 63, 63}},
                  {12, {63, 21, 21}}, {13, {63, 21, 63}}, {14, {63, 63, 21}}, {15, {63, 63, 63}}};
  ShownPicture picture = shown_picture(display);
  EXPECT_FALSE(picture.text_screen);
  EXPECT_EQ(picture.width, 320);
  EXPECT_EQ(picture.height, 200);
  EXPECT_EQ(picture.pixels[0], 12);
  EXPECT_EQ(picture.pixels[1], 0);
  EXPECT_EQ(picture.pixels[320 * 200 - 1], 3);
  for (const auto& c : standard) EXPECT_EQ(picture.palette[c.attribute], c.colour) << c.attribute;
  // Entry 12 is shown by no attribute; entry 20 is attribute 12's; entry 3 attribute 3's.
  display.dac[12] = Rgb{1, 1, 1};
  EXPECT_EQ(shown_picture(display).palette[12], (Rgb{63, 21, 21}));
  display.dac[20] = Rgb{5, 6, 7};
  display.dac[3] = Rgb{9, 9, 9};
  picture = shown_picture(display);
  EXPECT_EQ(picture.palette[12], (Rgb{5, 6, 7}));
  EXPECT_EQ(picture.palette[3], (Rgb{9, 9, 9}));
}

TEST(ShownPicture, EndOfRunShowsTheBarePromptInTheStandardColours) {
  DisplayState display = start_up_display();
  show_prompt(display, "sundotte /x");
  set_pages(display, 0, 0);
  display.dac[7] = Rgb{};
  restore_text_screen(display);
  const ShownPicture picture = shown_picture(display);
  EXPECT_TRUE(picture.text_screen);
  EXPECT_EQ(picture.palette[7], (Rgb{42, 42, 42}));
  EXPECT_EQ(shown_glyph(picture, 1, 4, 7), glyph16('>'));
  EXPECT_EQ(shown_glyph(picture, 1, 5, 7), Glyph16{});  // the typed command is gone
}

}  // namespace
}  // namespace sundotte
