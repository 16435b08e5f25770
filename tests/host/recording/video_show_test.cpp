// The videos of whole shows, made by the program itself and decoded back with FFmpeg's
// libraries: their frames at the ticks at which the GIF of the same show changes picture,
// and their pictures against the screenshots of the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "host/module/host_module.hpp"
#include "support/gif_reading.hpp"
#include "support/recording_runs.hpp"
#include "support/test_files.hpp"
#include "support/video_reading.hpp"

namespace sundotte {
namespace {

namespace fs = std::filesystem;
using test::CanvasRgb;
using test::Finished;
using test::frame_at;
using test::VideoRead;

constexpr std::int64_t timer_hz = 1193182;
constexpr std::int64_t tick_counts = 65536;

// How far a decoded pixel may stand from its colour, in 8-bit steps of red, green or
// blue: every pixel within `most`, and `mean` on average. Single pixels between other
// colours are the hardest, most of all at native size, where they are 2 x 2 in the video
// (4 x 4 at 4:3) and a text pixel is one.
struct Distance {
  int most = 0;
  double mean = 0;
};
constexpr Distance allowed_at_four_three{48, 1.0};
constexpr Distance allowed_at_native{80, 2.0};
// The sharp picture's pixels are five columns wide: every other vertical edge between two
// colours falls inside a 2 x 2 block of chroma, which takes their mean, so one column on
// each side is far off in colour while the picture as a whole is as close as natively.
constexpr Distance allowed_at_sharp{192, 2.0};

class VideoShowTest : public test::RecordingRunTest {
 protected:
  VideoShowTest() : RecordingRunTest("video-show") {}

  // The GIF of a run: the ticks at which its frames begin.
  std::vector<std::uint32_t> gif_ticks(const std::string& show) const {
    EXPECT_EQ(run("--trace=" + at("trace.txt") + " --record=" + at("show.gif") + " " + show).status,
              0);
    return test::gif_frame_ticks(test::read_gif(dir / "show.gif"));
  }
};

// The picture of a screenshot as the video shows it: the recording's canvas, each pixel doubled
// at 4:3.
CanvasRgb expected_video_picture(const fs::path& png, RecordSize size) {
  CanvasRgb canvas = test::expected_canvas_of_png(png, size);
  if (size != RecordSize::four_three) return canvas;
  const int width = 640;
  CanvasRgb doubled;
  doubled.reserve(canvas.size() * 4);
  for (std::size_t row = 0; row < canvas.size() / width; ++row) {
    for (int copy = 0; copy < 2; ++copy) {
      for (int x = 0; x < 2 * width; ++x) doubled.push_back(canvas[row * width + x / 2]);
    }
  }
  return doubled;
}

Distance distance(const CanvasRgb& decoded, const CanvasRgb& expected) {
  Distance found;
  double sum = 0;
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    for (int shift = 0; shift <= 16; shift += 8) {
      const int step = std::abs(static_cast<int>((decoded[i] >> shift & 0xFF)) -
                                static_cast<int>((expected[i] >> shift & 0xFF)));
      found.most = std::max(found.most, step);
      sum += step;
    }
  }
  found.mean = sum / (3.0 * static_cast<double>(decoded.size()));
  return found;
}

struct Show {
  const char* what;
  const char* tail;
  RecordSize size;
};

void PrintTo(const Show& show, std::ostream* out) {
  *out << show.tail;
}

class VideoOfShowTest : public VideoShowTest, public ::testing::WithParamInterface<Show> {};

TEST_P(VideoOfShowTest, FramesAtThePictureChangesInTheScreenshotsColours) {
  const Show show = GetParam();
  const std::string size = show.size == RecordSize::native  ? " --record-size=native"
                           : show.size == RecordSize::sharp ? " --record-size=sharp"
                                                            : "";
  const std::vector<std::uint32_t> ticks = gif_ticks(show.tail + size);
  const std::uint32_t end = exit_tick();
  // Across the run: the start-up screen, its fade, the credits, the tale (or the title),
  // the scene, the wipe and the last text screen.
  const std::vector<std::uint32_t> shots = {0,       20,          end / 8,  end / 4, end / 3,
                                            end / 2, 2 * end / 3, end - 30, end - 5, end};
  std::string arguments = "--record=" + at("show.mp4") + size;
  for (const std::uint32_t tick : shots) {
    arguments +=
        " --screenshot=" + std::to_string(tick) + ":" + at("shot" + std::to_string(tick) + ".png");
  }
  ASSERT_EQ(run(arguments + " " + show.tail).status, 0);

  std::set<std::size_t> wanted;
  for (const std::uint32_t tick : shots) wanted.insert(frame_at(ticks, tick));
  const VideoRead video = test::read_video(
      dir / "show.mp4", [&wanted](std::size_t frame) { return wanted.count(frame) != 0; });
  EXPECT_EQ(video.streams, 1) << "no sound";
  EXPECT_EQ(video.codec, "h264");
  EXPECT_EQ(video.pixel_format, "yuv420p");
  EXPECT_EQ(video.colour_space, AVCOL_SPC_BT709);
  EXPECT_EQ(video.colour_range, AVCOL_RANGE_MPEG);
  const struct {
    RecordSize size;
    int width, height;
  } sizes[] = {{RecordSize::four_three, 1280, 960},
               {RecordSize::native, 640, 400},
               {RecordSize::sharp, 1600, 1200}};
  for (const auto& s : sizes) {
    if (s.size != show.size) continue;
    EXPECT_EQ(video.width, s.width);
    EXPECT_EQ(video.height, s.height);
  }

  // The track counts the timer's own rate, in which a tick is 65536 exactly.
  ASSERT_EQ(video.time_base.num, 1);
  ASSERT_EQ(video.time_base.den, timer_hz);
  std::vector<std::int64_t> expected_timestamps;
  expected_timestamps.reserve(ticks.size());
  for (const std::uint32_t tick : ticks) expected_timestamps.push_back(tick * tick_counts);
  EXPECT_EQ(video.timestamps, expected_timestamps) << "a frame at each change, at its tick";
  ASSERT_FALSE(video.timestamps.empty());
  EXPECT_EQ(video.duration, video.timestamps.back() + timer_hz) << "the last held a second";

  for (const std::uint32_t tick : shots) {
    const std::size_t frame = frame_at(ticks, tick);
    ASSERT_EQ(video.kept.count(frame), 1u) << "frame " << frame;
    const Distance found =
        distance(video.kept.at(frame),
                 expected_video_picture(dir / ("shot" + std::to_string(tick) + ".png"), show.size));
    const Distance allowed = show.size == RecordSize::four_three ? allowed_at_four_three
                             : show.size == RecordSize::sharp    ? allowed_at_sharp
                                                                 : allowed_at_native;
    EXPECT_LE(found.most, allowed.most) << "tick " << tick << ", frame " << frame;
    EXPECT_LE(found.mean, allowed.mean) << "tick " << tick << ", frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Shows, VideoOfShowTest,
                         ::testing::Values(Show{"day", "/S1/D1", RecordSize::four_three},
                                           Show{"night", "/X/S2/D1", RecordSize::four_three},
                                           Show{"dawn", "/X/S3/D1", RecordSize::native},
                                           Show{"sharp", "/X/S3/D1", RecordSize::sharp}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(VideoShowTest, RefusedBeforeTheShowLeavingNothing) {
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  fs::copy_file(SUNDOTTE_BINARY, bin / "sundotte");  // without the module beside it
  // With a module cut short, as an interrupted install leaves it: mapped, it was a bus error.
  const fs::path cut = dir / "cut";
  fs::create_directories(cut);
  fs::copy_file(SUNDOTTE_BINARY, cut / "sundotte");
  fs::copy_file(fs::path(SUNDOTTE_BINARY).parent_path() / "sundotte-video.so",
                cut / "sundotte-video.so");
  fs::resize_file(cut / "sundotte-video.so", 4096);
  struct Case {
    const char* what;
    std::string arguments;
    std::string prefix;
    std::string says;
    fs::path binary = SUNDOTTE_BINARY;
  };
  const Case cases[] = {
      {"another kind of file", "--record=" + at("show.avi"), "", "FILE.gif"},
      {"a loop as a video", "--record-loop=" + at("loop.mp4"), "", "GIF"},
      // With a reader that the shell holds, so that the program never waits for one.
      {"a pipe", "--record=" + at("pipe.mp4"),
       "mkfifo " + at("pipe.mp4") + "; exec 3<>" + at("pipe.mp4") + "; ", "pipe"},
      {"no module", "--record=" + at("show.mp4"), "", "not installed", bin / "sundotte"},
      {"a module cut short", "--record=" + at("show.mp4"), "", "is cut short", cut / "sundotte"},
      // Through a link to a descriptor: the shell's file could be appended to, or longer.
      {"standard output", "--record=" + at("out.mp4"), "ln -s /dev/stdout " + at("out.mp4") + "; ",
       "into a regular file"},
      {"a device", "--record=" + at("null.mp4"), "ln -s /dev/null " + at("null.mp4") + "; ",
       "into a regular file"},
  };
  for (const Case& c : cases) {
    const Finished finished =
        run("--trace=" + at("trace.txt") + " " + c.arguments + " /X/D1", c.prefix, c.binary);
    EXPECT_EQ(finished.status, 2) << c.what;
    EXPECT_EQ(std::count(finished.errors.begin(), finished.errors.end(), '\n'), 1)
        << c.what << ": " << finished.errors;
    EXPECT_NE(finished.errors.find(c.says), std::string::npos) << c.what << ": " << finished.errors;
    std::vector<std::string> left = files();
    std::erase(left, "bin");
    std::erase(left, "cut");
    std::erase(left, "out.mp4");
    std::erase(left, "null.mp4");
    std::erase(left, "pipe.mp4");
    EXPECT_EQ(left, std::vector<std::string>{}) << c.what << ": not even the trace";
  }
}

// The file may not grow past 64 KB: the write fails in the middle of the show.
TEST_F(VideoShowTest, AWriteThatFailsLeavesNothing) {
  const Finished finished =
      run("--record=" + at("show.mp4") + " /X/D1", "trap '' XFSZ; ulimit -f 64; ");
  EXPECT_EQ(finished.status, 2);
  EXPECT_EQ(std::count(finished.errors.begin(), finished.errors.end(), '\n'), 1) << finished.errors;
  EXPECT_NE(finished.errors.find("show.mp4"), std::string::npos) << finished.errors;
  EXPECT_EQ(files(), std::vector<std::string>{});
}

// Under a limit of the address space the module and its libraries load, and libx264
// cannot have the memory it asks for once the show has begun: the header is written, and
// the encoder's threads run out as frames come. libx264 says so on stderr itself; the
// program's line is the only one. (libx264 takes as many threads, and so as much memory,
// on any machine.)
TEST_F(VideoShowTest, MemoryThatRunsOutInTheEncoderIsOutOfMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit under the limit";
#endif
  const Finished finished = run("--record=" + at("show.mp4") + " /X/D1", "ulimit -v 520000; ");
  EXPECT_EQ(finished.status, 2);
  EXPECT_EQ(finished.errors, "sundotte: out of memory\n");
  EXPECT_EQ(files(), std::vector<std::string>{});
}

TEST_F(VideoShowTest, TheModuleIsFoundWhereItIsInstalled) {
  const fs::path binary = dir / "bin" / "sundotte";
  const fs::path modules = module_folders(binary).back();
  EXPECT_NE(modules, dir / "bin");
  fs::create_directories(binary.parent_path());
  fs::create_directories(modules);
  fs::copy_file(SUNDOTTE_BINARY, binary);
  fs::copy_file(fs::path(SUNDOTTE_BINARY).parent_path() / "sundotte-video.so",
                modules / "sundotte-video.so");
  const Finished finished = run("--record=" + at("show.mp4") + " /X/D1", "", binary);
  ASSERT_EQ(finished.status, 0) << finished.errors;
  EXPECT_GT(test::read_video(dir / "show.mp4").timestamps.size(), 100u);
}

// A run maps FFmpeg's libraries only when it records a video (LD_DEBUG names every file
// the dynamic loader opens).
TEST_F(VideoShowTest, FfmpegIsLoadedOnlyForAVideo) {
  const Finished without = run("--record=" + at("show.gif") + " /X/D1", "export LD_DEBUG=files; ");
  ASSERT_EQ(without.status, 0);
  EXPECT_NE(without.errors.find("libpng"), std::string::npos) << "LD_DEBUG names the libraries";
  EXPECT_EQ(without.errors.find("libavcodec"), std::string::npos);
  const Finished with = run("--record=" + at("show.mp4") + " /X/D1", "export LD_DEBUG=files; ");
  ASSERT_EQ(with.status, 0);
  EXPECT_NE(with.errors.find("libavcodec"), std::string::npos);
}

}  // namespace
}  // namespace sundotte
