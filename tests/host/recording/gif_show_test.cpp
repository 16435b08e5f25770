// The recordings of whole shows, made by the program itself, read back frame by frame and
// held against the trace and the screenshots of the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "host/recording/gif_writer.hpp"
#include "support/gif_reading.hpp"
#include "support/recording_runs.hpp"
#include "support/test_files.hpp"

namespace sundotte {
namespace {

namespace fs = std::filesystem;
using test::contents;
using test::expected_canvas_of_png;
using test::Finished;
using test::frame_at;
using test::GifRead;
using test::read_gif;

class GifShowTest : public test::RecordingRunTest {
 protected:
  GifShowTest() : RecordingRunTest("gif-show") {}
};

// The tick each frame begins at, each checked to be a tick's rounded time.
std::vector<std::uint32_t> frame_ticks(const GifRead& gif) {
  std::vector<std::uint32_t> ticks = test::gif_frame_ticks(gif);
  int sum_cs = 0;
  for (std::size_t frame = 0; frame < ticks.size(); ++frame) {
    EXPECT_EQ(gif_delay_cs(0, ticks[frame]), static_cast<std::uint32_t>(sum_cs))
        << "frame " << frame << " does not begin on a tick";
    sum_cs += gif.frames[frame].delay_cs;
  }
  return ticks;
}

// Each frame changes something, and its box is no larger than what changed: each of its
// four edges holds a pixel that differs from the frame before. It never shows more than
// sixteen colours.
void check_frame(std::size_t index, const test::GifFrameRead& frame, const test::CanvasRgb& before,
                 const test::CanvasRgb& after) {
  const int width = 640;
  std::vector<std::uint32_t> colours;
  for (const std::uint32_t colour : after) {
    if (std::find(colours.begin(), colours.end(), colour) == colours.end())
      colours.push_back(colour);
  }
  EXPECT_LE(colours.size(), 16u) << "frame " << index;
  EXPECT_GT(frame.colour_count, 0) << "each frame its own colours";
  if (index == 0) {
    EXPECT_EQ(frame.width * frame.height, static_cast<int>(after.size())) << "the whole canvas";
    return;
  }
  const auto differs = [&](int x, int y) { return after[y * width + x] != before[y * width + x]; };
  bool top = false, bottom = false, left = false, right = false;
  for (int x = frame.left; x < frame.left + frame.width; ++x) {
    top = top || differs(x, frame.top);
    bottom = bottom || differs(x, frame.top + frame.height - 1);
  }
  for (int y = frame.top; y < frame.top + frame.height; ++y) {
    left = left || differs(frame.left, y);
    right = right || differs(frame.left + frame.width - 1, y);
  }
  EXPECT_TRUE(top && bottom && left && right) << "frame " << index << " box too large";
}

TEST_F(GifShowTest, TheWholeShowFrameByFrameAgainstTraceAndScreenshots) {
  // First the run alone, for its length.
  ASSERT_EQ(run("--trace=" + at("trace.txt") + " --record=" + at("show.gif") + " /D1").status, 0);
  const std::uint32_t end = exit_tick();
  test::GifReadOptions checked;
  checked.keep_canvas = [](std::size_t) { return false; };
  checked.watch = check_frame;
  const GifRead gif = read_gif(dir / "show.gif", checked);
  EXPECT_EQ(gif.width, 640);
  EXPECT_EQ(gif.height, 480);
  EXPECT_FALSE(gif.loop_count) << "the show plays once";
  ASSERT_GT(gif.frames.size(), 100u);
  EXPECT_EQ(gif.frames.back().delay_cs, 100) << "the last picture stays a second";
  EXPECT_NEAR(gif.delays_before_last(), end * 6553600.0 / 1193182.0, 1.0)
      << "the frames before the last last as long as the show";
  const std::vector<std::uint32_t> ticks = frame_ticks(gif);
  EXPECT_EQ(ticks.back(), end) << "the last text screen comes as the program ends";

  // Then the same run with screenshots across it: the start-up screen, the credits, the
  // tale, the title, the animation, the wipe and the last text screen.
  const std::vector<std::uint32_t> shots = {0,       20,          end / 8,  end / 4, end / 3,
                                            end / 2, 2 * end / 3, end - 30, end - 5, end};
  std::string arguments = "--record=" + at("again.gif");
  for (const std::uint32_t tick : shots) {
    arguments +=
        " --screenshot=" + std::to_string(tick) + ":" + at("shot" + std::to_string(tick) + ".png");
  }
  ASSERT_EQ(run(arguments + " /D1").status, 0);
  std::set<std::size_t> wanted;
  for (const std::uint32_t tick : shots) wanted.insert(frame_at(ticks, tick));
  test::GifReadOptions some;
  some.keep_canvas = [&wanted](std::size_t frame) { return wanted.count(frame) != 0; };
  const GifRead again = read_gif(dir / "again.gif", some);
  ASSERT_EQ(again.frames.size(), gif.frames.size()) << "the same run";
  for (const std::uint32_t tick : shots) {
    const std::size_t frame = frame_at(ticks, tick);
    EXPECT_EQ(again.frames[frame].canvas,
              expected_canvas_of_png(dir / ("shot" + std::to_string(tick) + ".png"),
                                     RecordSize::four_three))
        << "tick " << tick << ", frame " << frame;
  }
}

// --record-size=native doubles each pixel; sharp gives every graphics pixel its 5 x 6 block.
TEST_F(GifShowTest, NativeAndSharpSizesGiveEveryPixelItsBlock) {
  struct Size {
    const char* flag;
    RecordSize size;
    int width;
    int height;
  };
  const std::string shots =
      " --screenshot=0:" + at("first.png") + " --screenshot=200:" + at("scene.png");
  for (const Size& size : {Size{"native", RecordSize::native, 640, 400},
                           Size{"sharp", RecordSize::sharp, 1600, 1200}}) {
    SCOPED_TRACE(size.flag);
    ASSERT_EQ(run(std::string("--record-size=") + size.flag + " --record=" + at("show.gif") +
                  shots + " /X/D1")
                  .status,
              0);
    const GifRead gif = read_gif(dir / "show.gif");
    EXPECT_EQ(gif.width, size.width);
    EXPECT_EQ(gif.height, size.height);
    const std::vector<std::uint32_t> ticks = frame_ticks(gif);
    EXPECT_EQ(gif.frames[0].canvas, expected_canvas_of_png(dir / "first.png", size.size));
    EXPECT_EQ(gif.frames[frame_at(ticks, 200)].canvas,
              expected_canvas_of_png(dir / "scene.png", size.size));
  }
}

TEST_F(GifShowTest, TheLoopIsThePagesAsDumped) {
  ASSERT_EQ(
      run("--record-loop=" + at("loop.gif") + " --dump-pages=" + at("pages") + " /X/D1").status, 0);
  const GifRead gif = read_gif(dir / "loop.gif");
  EXPECT_EQ(gif.loop_count, 0) << "for ever";
  ASSERT_EQ(gif.frames.size(), 8u);
  int sum_cs = 0;
  for (int page = 0; page < 8; ++page) {
    EXPECT_EQ(gif.frames[page].delay_cs, page % 2 == 0 ? 5 : 6) << "page " << page;
    sum_cs += gif.frames[page].delay_cs;
    EXPECT_EQ(gif.frames[page].canvas,
              expected_canvas_of_png(dir / "pages" / ("page" + std::to_string(page) + ".png"),
                                     RecordSize::four_three))
        << "page " << page;
  }
  EXPECT_EQ(sum_cs, 44) << "eight ticks, 43.94 hundredths";
}

TEST_F(GifShowTest, AFailureLeavesNoFileAndExitsWithStatusTwo) {
  struct Case {
    const char* what;
    std::string arguments;
    std::string prefix;
  };
  const Case cases[] = {
      {"a folder that is missing", "--record=" + at("missing/show.gif") + " /X/D1", ""},
      {"the loop of a show without animation", "--record-loop=" + at("loop.gif") + " /?", ""},
      {"the loop of a show ended by a key before it", "--keys=10 --record-loop=" + at("loop.gif"),
       ""},
      // The file may not grow past 64 KB: the write fails in the middle of the show.
      {"a write that fails", "--record=" + at("show.gif") + " /X/D1",
       "trap '' XFSZ; ulimit -f 64; "},
  };
  for (const Case& c : cases) {
    const Finished finished = run(c.arguments, c.prefix);
    EXPECT_EQ(finished.status, 2) << c.what;
    EXPECT_NE(finished.errors, "") << c.what;
    EXPECT_EQ(std::count(finished.errors.begin(), finished.errors.end(), '\n'), 1)
        << c.what << ": " << finished.errors;
    EXPECT_EQ(files(), std::vector<std::string>{}) << c.what << ": nothing left behind";
  }
}

TEST_F(GifShowTest, ProgressOnlyOnATerminal) {
  const Finished quiet = run("--record=" + at("show.gif") + " /X/D1");
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.errors, "") << "stderr is not a terminal here";

  if (std::system("command -v script >/dev/null") != 0) GTEST_SKIP() << "no script(1)";
  // script(1) gives the program a terminal; what it shows goes into the typescript.
  const std::string command =
      "'" SUNDOTTE_BINARY "' --headless --clock=12:00:00 --record=" + at("tty.gif") + " /X/D1";
  const std::string typescript = (dir / "typescript").string();
  ASSERT_EQ(
      std::system(("script -qec \"" + command + "\" '" + typescript + "' >/dev/null").c_str()), 0);
  const std::string shown = contents(typescript);
  EXPECT_NE(shown.find("\rrecording tty.gif: "), std::string::npos);
  EXPECT_NE(shown.find("\rrecorded tty.gif: "), std::string::npos);
}

}  // namespace
}  // namespace sundotte
