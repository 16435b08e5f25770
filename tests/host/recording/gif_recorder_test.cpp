/*
 * Writes GIFs into a test folder through the two recorders and reads them back to compare
 * canvases, delays and loop count. GifRecorder is fed a picture at each tick's end and the last
 * one by finish(); GifLoopRecorder takes the display handed to animation_begins() and makes a
 * frame of each page from it. The failure tests expect a ProgramExit with the host error status
 * and no recording left behind, and the last test checks the progress line by itself.
 */
#include "host/recording/gif_recorder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "display/program_exit.hpp"
#include "display/screen.hpp"
#include "host/recording/gif_loop_recorder.hpp"
#include "host/recording/recording_progress.hpp"
#include "support/gif_reading.hpp"
#include "support/graphics_mode.hpp"
#include "support/test_files.hpp"

namespace sundotte {
namespace {

namespace fs = std::filesystem;
using test::expected_canvas;
using test::GifRead;
using test::read_gif;

class GifRecorderTest : public ::testing::Test {
 protected:
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    // The order of a directory listing is unspecified, so the tests compare against one name at
    // most.
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    return names;
  }

  // The graphics mode with page k showing a square of attribute 9 at x = 20 k, and
  // attribute 9 recoloured through the DAC.
  static DisplayState animation_pages() {
    DisplayState display = test::in_graphics_mode();
    for (int page = 0; page < page_count; ++page) {
      for (int y = 50; y < 60; ++y) {
        for (int x = 0; x < 10; ++x) display.pages[page].at(20 * page + x, y) = 9;
      }
    }
    // Attribute 9 is shown through DAC entry 17, not entry 9; the three levels are on the DAC's
    // scale of 0 to 63.
    display.dac[17] = {5, 10, 15};
    display.visual_page = 7;  // as the drawing left it
    return display;
  }

  // Must stay above dir, which is initialised from it: members are initialised in the order they
  // are declared.
  const test::TestFolder folder{"gif-recorder"};
  const fs::path dir = folder.path();
};

TEST_F(GifRecorderTest, TheShowFromFirstToLastPicture) {
  DisplayState display = start_up_display();
  show_prompt(display, "sundotte /d10");
  const ShownPicture prompt = shown_picture(display);
  set_pages(display, 0, 0);
  const ShownPicture black = shown_picture(display);
  display.pages[0].at(5, 5) = 15;
  const ShownPicture dot = shown_picture(display);
  restore_text_screen(display);
  const ShownPicture end = shown_picture(display);

  {
    // The block ends the recorder's life before the file is read back. The null stream means no
    // progress line.
    GifRecorder recorder((dir / "show.gif").string(), RecordSize::four_three, nullptr);
    EXPECT_TRUE(recorder.wants_pictures());
    recorder.tick_ended(0, prompt);
    // The same picture again adds no frame but lengthens the one before: five ticks and the end
    // give four frames.
    recorder.tick_ended(1, prompt);
    recorder.tick_ended(2, black);
    recorder.tick_ended(3, dot);
    recorder.tick_ended(4, dot);
    EXPECT_EQ(files().size(), 1u) << "only the temporary, until the end";
    recorder.finish(5, end, 0);
  }
  EXPECT_EQ(files(), std::vector<std::string>{"show.gif"});
  const GifRead gif = read_gif(dir / "show.gif");
  ASSERT_EQ(gif.frames.size(), 4u);
  EXPECT_FALSE(gif.loop_count);
  EXPECT_EQ(gif.frames[0].canvas, expected_canvas(prompt, RecordSize::four_three));
  EXPECT_EQ(gif.frames[1].canvas, expected_canvas(black, RecordSize::four_three));
  EXPECT_EQ(gif.frames[2].canvas, expected_canvas(dot, RecordSize::four_three));
  EXPECT_EQ(gif.frames[3].canvas, expected_canvas(end, RecordSize::four_three));
  std::vector<int> delays;
  delays.reserve(gif.frames.size());
  for (const auto& frame : gif.frames) delays.push_back(frame.delay_cs);
  // A tick is about 5.49 hundredths, and each start is rounded from the beginning of the show, so
  // that errors do not add up: tick 3 is 16.48, giving 16, and the delay after tick 2 is 16 - 11 =
  // 5. The end picture is held for 100.
  EXPECT_EQ(delays, (std::vector<int>{11, 5, 11, 100}));  // ticks 0, 2, 3, 5: 0, 11, 16, 27
}

TEST_F(GifRecorderTest, AFolderThatIsMissingIsAHostErrorAtOnce) {
  // Both recorders must fail while being constructed, before a show has run for nothing.
  for (const bool loop : {false, true}) {
    const std::string path = (dir / "no such folder" / "show.gif").string();
    try {
      if (loop) {
        GifLoopRecorder recorder(path, RecordSize::four_three);
      } else {
        GifRecorder recorder(path, RecordSize::four_three, nullptr);
      }
      FAIL() << "no error";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, exit_host_error);
      EXPECT_NE(exit.message.find(path), std::string::npos) << exit.message;
    }
  }
  EXPECT_TRUE(files().empty());
}

TEST_F(GifRecorderTest, AWriteThatFailsLeavesNoFileAndEndsTheProgressLine) {
  std::ostringstream progress;
  try {
    GifRecorder recorder((dir / "show.gif").string(), RecordSize::native, &progress);
    // A folder made under its name meanwhile: the rename at the end cannot replace it.
    fs::create_directories(dir / "show.gif" / "inside");
    DisplayState display = start_up_display();
    recorder.tick_ended(0, shown_picture(display));
    recorder.finish(1, shown_picture(display), 0);
    FAIL() << "no error";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, exit_host_error);
    // Checked after unwinding has destroyed the recorder. The line was ended with a newline
    // although the recording never reached its closing "recorded" text.
    EXPECT_EQ(progress.str(), "\rrecording show.gif: 0:00 of the show, 1 frame\x1b[K\r\n")
        << "the message that follows has a line of its own";
  }
  // The folder made above is the one entry left, so the temporary file is gone as well.
  EXPECT_EQ(files(), std::vector<std::string>{"show.gif"});
  EXPECT_TRUE(fs::is_directory(dir / "show.gif"));
}

TEST_F(GifRecorderTest, TheLoopIsTheEightPagesInTheirColoursThen) {
  const DisplayState display = animation_pages();
  {
    GifLoopRecorder recorder((dir / "loop.gif").string(), RecordSize::native);
    // It needs no picture at each tick, since its frames come from the display given when the
    // animation begins.
    EXPECT_FALSE(recorder.wants_pictures());
    recorder.animation_begins(1234, display, true);
    recorder.finish(2000, {}, 0);
  }
  const GifRead gif = read_gif(dir / "loop.gif");
  // A count of 0 means repeat without end, unlike the show's GIF, which carries no count.
  EXPECT_EQ(gif.loop_count, 0);
  EXPECT_EQ(gif.height, 400);
  ASSERT_EQ(gif.frames.size(), 8u);
  DisplayState shown = display;
  int sum = 0;
  for (int page = 0; page < page_count; ++page) {
    // The frames run from page 0 upwards, although the display was handed over with page 7
    // visible.
    shown.visual_page = page;
    EXPECT_EQ(gif.frames[page].canvas, expected_canvas(shown_picture(shown), RecordSize::native))
        << "page " << page;
    // Page starts are rounded like the show's: 0, 5, 11, 16, 22, 27, 33, 38 and 44 at the end, so
    // the delays alternate between 5 and 6.
    EXPECT_EQ(gif.frames[page].delay_cs, page % 2 == 0 ? 5 : 6);
    sum += gif.frames[page].delay_cs;
  }
  EXPECT_EQ(sum, 44) << "eight ticks: 43.94 hundredths";
  // The square of page 0 is recoloured: (5, 10, 15) is (20, 40, 61) in 8 bits.
  EXPECT_EQ(gif.frames[0].canvas[100 * 640 + 0], 0x14283Du);
}

TEST_F(GifRecorderTest, ALoopThatNeverBeganIsAHostErrorOnlyForAShowThatEndedByItself) {
  {
    GifLoopRecorder recorder((dir / "loop.gif").string(), RecordSize::four_three);
    recorder.finish(700, {}, 128 + 15);  // stopped by a signal: nothing to say
  }
  EXPECT_TRUE(files().empty());
  try {
    GifLoopRecorder recorder((dir / "loop.gif").string(), RecordSize::four_three);
    recorder.finish(700, {}, 0);
    FAIL() << "no error";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, exit_host_error);
    EXPECT_NE(exit.message.find("animation"), std::string::npos) << exit.message;
  }
  EXPECT_TRUE(files().empty());
}

TEST(RecordingProgress, OneLineRewrittenInPlaceAndEndedOnce) {
  std::ostringstream out;
  {
    RecordingProgress progress(&out, "show.gif");
    progress.update(0, 1);
    // Five ticks are already 0.27 seconds of the show, so the tenth of a second is one of real
    // time.
    progress.update(5, 2);  // within a tenth of a second of the last: not shown
    // Shown however soon it follows the last update; 2185 ticks are 120 seconds, hence 2:00.
    progress.done(2185, 1500);
  }
  EXPECT_EQ(out.str(),
            "\rrecording show.gif: 0:00 of the show, 1 frame\x1b[K\r"
            "\rrecorded show.gif: 2:00 of the show, 1500 frames\x1b[K\r\n");

  std::ostringstream cut_short;
  {
    RecordingProgress progress(&cut_short, "show.gif");
    progress.update(183, 10);
  }
  // Without done() it is the end of the object's life that adds the newline; after done() no
  // second one is added, as the output above shows.
  EXPECT_EQ(cut_short.str(), "\rrecording show.gif: 0:10 of the show, 10 frames\x1b[K\r\n");

  // A null stream is allowed and makes both calls do nothing visible.
  RecordingProgress silent(nullptr, "show.gif");
  silent.update(0, 1);
  silent.done(1, 1);
}

}  // namespace
}  // namespace sundotte
