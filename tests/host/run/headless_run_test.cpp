// The program itself, run as a user runs it: the help, the trace of the opening, the
// screenshots of the start-up screen, bad host input, and the stop by a signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "host/play/show_after_show.hpp"
#include "host/terminal/cp437_to_utf8.hpp"
#include "support/help_text.hpp"
#include "support/opening_trace.hpp"
#include "support/png_reading.hpp"
#include "support/program_run.hpp"
#include "support/test_files.hpp"

namespace sundotte {
namespace {

namespace fs = std::filesystem;
using test::contents;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each test runs the program in a folder of its own, `work`; what it prints is kept
// beside that folder, so that `work` holds only what the program wrote.
class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(work()); }

  fs::path work() const { return base_ / "work"; }

  std::set<std::string> files_left() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(work())) {
      names.insert(fs::relative(entry.path(), work()).string());
    }
    return names;
  }

  // Starts the program; `stop` (if given) is called with its process id while it runs.
  Outcome run(const std::vector<std::string>& args,
              const std::function<void(pid_t)>& stop = {}) const {
    const fs::path out = base_ / "stdout", err = base_ / "stderr";
    Outcome outcome;
    outcome.status = test::run_program(args, work(), out, err, stop);
    outcome.out = contents(out);
    outcome.err = contents(err);
    return outcome;
  }

  const test::TestFolder folder_{"run"};
  const fs::path base_ = folder_.path();
};

TEST_F(HeadlessRun, TheHelpPrintsItsFifteenLines) {
  // The help's lines in UTF-8, at the prompt; stdout is no terminal, so no colours.
  std::string help;
  for (const test::PrintedLine& line : test::help_lines) help += cp437_to_utf8(line.text) + "\n";
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"/?"}, {"/X/T3/?"}, {"--headless", "/x", "/?xyz"}}) {
    Outcome outcome = run(args);
    EXPECT_EQ(outcome.status, 0) << args.back();
    EXPECT_EQ(outcome.out, help) << args.back();
  }
  // The eleventh "/" ends the tail: this /? is never read. The key waiting from the
  // start ends the show at its first poll.
  Outcome beyond = run({"--headless", "--keys=0", "/a/b/c/d/e/f/g/h/i/j/?"});
  EXPECT_EQ(beyond.status, 0);
  EXPECT_EQ(beyond.out, "");
}

TEST_F(HeadlessRun, HostUsageAndVersion) {
  Outcome usage = run({"--help"});
  EXPECT_EQ(usage.status, 0);
  EXPECT_TRUE(usage.out.starts_with("Usage: sundotte [HOST OPTIONS] [--] [TAIL WORDS ...]\n"))
      << usage.out;
  EXPECT_NE(usage.out.find("  --screenshot=T:FILE.png  "), std::string::npos) << usage.out;
  Outcome version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "sundotte " SUNDOTTE_VERSION "\n");
  EXPECT_EQ(files_left(), std::set<std::string>{});
}

TEST_F(HeadlessRun, TheTraceOpensWithTheStartFadeAndTheSwitchToGraphics) {
  // /D1 ends the animation after a second: without it only a key could end it.
  Outcome outcome = run({"--headless", "--clock=12:00:00", "--trace=t.txt", "/X/D1"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::vector<std::string> expected = test::opening_trace();
  std::vector<std::string> trace = lines_of(contents(work() / "t.txt"));
  ASSERT_GT(trace.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + expected.size()), expected);
  EXPECT_TRUE(trace.back().ends_with(" exit 0")) << trace.back();
  EXPECT_EQ(files_left(), std::set<std::string>{"t.txt"});
}

// The events of a trace without their ticks, up to the animation's first page switch:
// what was drawn and shown, in order, whatever the time it took.
std::vector<std::string> events_before_animation(const std::vector<std::string>& trace) {
  std::vector<std::string> events;
  for (std::size_t i = 0; i + 1 < trace.size(); ++i) {
    const std::string event = trace[i].substr(trace[i].find(' ') + 1);
    // Only the animation shows page 0 and polls at once.
    if (event == "pages 0 0" && trace[i + 1].find(" poll ") != std::string::npos) break;
    events.push_back(event);
  }
  return events;
}

TEST_F(HeadlessRun, ThePaceMovesTheClockWhileTheMachineDrawsAndChangesNothingElse) {
  const auto trace_with = [&](const std::vector<std::string>& pace) {
    std::vector<std::string> args = {"--headless", "--clock=12:00:00", "--trace=t.txt"};
    args.insert(args.end(), pace.begin(), pace.end());
    args.push_back("/X/S1/D1");
    const Outcome outcome = run(args);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return lines_of(contents(work() / "t.txt"));
  };
  const std::vector<std::string> unpaced = trace_with({});
  EXPECT_EQ(trace_with({"--pace=instant"}), unpaced);
  const std::vector<std::string> period = trace_with({"--pace=period"});
  const std::vector<std::string> quicker = trace_with({"--pace=4"});
  ASSERT_FALSE(unpaced.empty());
  ASSERT_FALSE(period.empty());
  ASSERT_FALSE(quicker.empty());
  const auto end_tick = [](const std::vector<std::string>& trace) {
    return std::stoul(trace.back().substr(0, trace.back().find(' ')));
  };
  EXPECT_GT(end_tick(period), end_tick(quicker));
  EXPECT_GT(end_tick(quicker), end_tick(unpaced));
  EXPECT_EQ(events_before_animation(period), events_before_animation(unpaced));
  EXPECT_EQ(events_before_animation(quicker), events_before_animation(unpaced));
}

TEST_F(HeadlessRun, ScreenshotsShowTheStartUpScreenDimming) {
  Outcome outcome = run({"--headless", "--clock=12:00:00", "--screenshot=0:start.png",
                         "--screenshot=20:fade.png", "/X/D1"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  struct Case {
    std::string file;
    std::uint8_t grey;  // the prompt's colour: light grey 42, then level 21 of the fade
  };
  for (const Case& c : {Case{"start.png", 170}, Case{"fade.png", 85}}) {
    const test::DecodedPng png = test::read_png(work() / c.file);
    ASSERT_EQ(png.picture.width, 720) << c.file;
    ASSERT_EQ(png.picture.height, 400) << c.file;
    std::set<std::tuple<int, int, int>> colours;
    for (std::uint8_t index : png.picture.pixels) {
      const test::PaletteColour& colour = png.picture.palette.at(index);
      colours.insert({colour.red, colour.green, colour.blue});
    }
    EXPECT_EQ(colours, (std::set<std::tuple<int, int, int>>{{0, 0, 0}, {c.grey, c.grey, c.grey}}))
        << c.file;
  }
}

// One run with at most `descriptors` open files: its status, and the most memory it held
// (kilobytes).
std::pair<int, long> limited_run(const std::vector<std::string>& args, const fs::path& dir,
                                 rlim_t descriptors) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit limit{descriptors, descriptors};
    std::vector<char*> argv{const_cast<char*>(SUNDOTTE_BINARY)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // A sanitizer's quarantine of freed memory is not the program's: none is kept.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string options =
        std::string(sanitizer != nullptr ? sanitizer : "") + ":quarantine_size_mb=0";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
    const int null_fd = ::open("/dev/null", O_RDWR);
    if (null_fd < 0 || ::chdir(dir.c_str()) != 0 || ::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
      ::_exit(126);
    }
    for (int fd = 0; fd < 3; ++fd) ::dup2(null_fd, fd);
    ::execv(SUNDOTTE_BINARY, argv.data());
    ::_exit(127);
  }
  int wait_status = 0;
  rusage usage{};
  ::wait4(pid, &wait_status, 0, &usage);
  return {WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 1000 + WTERMSIG(wait_status),
          usage.ru_maxrss};
}

// A shot a tick through the animation: ten thousand files, with 256 descriptors at most,
// in the memory of a run with ten (they were kept, and opened all at once, at the end).
TEST_F(HeadlessRun, TenThousandScreenshotsInFewDescriptorsAndFlatMemory) {
  const auto shots = [&](std::uint32_t count) {
    std::vector<std::string> args{"--headless", "--clock=12:00:00"};
    for (std::uint32_t tick = 1000; tick < 1000 + count; ++tick) {
      args.push_back("--screenshot=" + std::to_string(tick) + ":" + std::to_string(count) + "-" +
                     std::to_string(tick) + ".png");
    }
    args.emplace_back("/X/D700");
    return limited_run(args, work(), 256);
  };
  const auto [few_status, few_kb] = shots(10);
  ASSERT_EQ(few_status, 0);
  const auto [many_status, many_kb] = shots(10'000);
  ASSERT_EQ(many_status, 0);
  EXPECT_EQ(files_left().size(), 10'010u);
  EXPECT_LT(many_kb - few_kb, 32 * 1024)
      << few_kb << " KB with ten shots, " << many_kb << " KB with ten thousand";
  const test::DecodedPng last = test::read_png(work() / "10000-10999.png");
  EXPECT_EQ(last.picture.width, 320);
}

TEST_F(HeadlessRun, BadHostInputIsOneLineAndStatusTwoAndLeavesNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus", "/X/D1"},
      {"--headless", "--keys=abc", "/X/D1"},
      {"--headless", "--clock=25:00", "/X/D1"},
      {"--headless", "--clock=12:00:00", "--trace=missing/t.txt", "/X/D1"},
      {"--headless", "--clock=12:00:00", "--trace=t.txt", "--screenshot=100000:late.png", "/X/D1"},
      {"--headless", "--clock=12:00:00", "--screenshot=20:missing/s.png", "--trace=t.txt", "/X/D1"},
      {"--headless", "--dump-pages=pages", "--trace=t.txt", "/?"},
  };
  for (const std::vector<std::string>& args : cases) {
    Outcome outcome = run(args);
    const std::string& said = args[args.size() - 2];
    EXPECT_EQ(outcome.status, 2) << said;
    EXPECT_EQ(lines_of(outcome.err).size(), 1u) << said << ": " << outcome.err;
    EXPECT_TRUE(outcome.err.starts_with("sundotte: ")) << outcome.err;
    EXPECT_EQ(files_left(), std::set<std::string>{}) << said;
  }
}

TEST_F(HeadlessRun, AShowThatCouldNeverEndIsStoppedWithItsCapturesWritten) {
  Outcome outcome =
      run({"--headless", "--clock=12:00:00", "--trace=t.txt", "--dump-pages=pages", "/X"});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(lines_of(outcome.err).size(), 1u) << outcome.err;
  EXPECT_NE(outcome.err.find("never end"), std::string::npos) << outcome.err;
  std::vector<std::string> trace = lines_of(contents(work() / "t.txt"));
  ASSERT_FALSE(trace.empty());
  EXPECT_TRUE(trace.back().ends_with(" exit 2")) << trace.back();
  for (int page = 0; page < 8; ++page) {
    const test::DecodedPng png =
        test::read_png(work() / "pages" / ("page" + std::to_string(page) + ".png"));
    EXPECT_EQ(png.picture.width, 320) << page;
    EXPECT_EQ(png.picture.height, 200) << page;
    // Attributes 8 to 15 show entries 16 to 23, which keep their standard colours.
    ASSERT_EQ(png.palette_entries, 16u) << page;
    EXPECT_EQ(png.picture.palette[8].red, 85);
    EXPECT_EQ(png.picture.palette[12].red, 255);
    EXPECT_EQ(png.picture.palette[12].green, 85);
    EXPECT_EQ(png.picture.palette[15].blue, 255);
  }
}

// A disk that fills up while the trace is written: a tiny tmpfs, where this machine lets
// the test mount one.
TEST_F(HeadlessRun, AFullDiskIsOneLineAndLeavesNothing) {
  const fs::path disk = base_ / "disk";
  fs::create_directories(disk);
  const std::string mount = "mount -t tmpfs -o size=16k tmpfs " + disk.string() + " 2>/dev/null";
  if (std::system(mount.c_str()) != 0) GTEST_SKIP() << "no tmpfs can be mounted here";
  const fs::path trace = disk / "t.txt";
  Outcome outcome = run({"--headless", "--clock=12:00:00", "--trace=" + trace.string(), "/X/D1"});
  const bool left_empty = fs::is_empty(disk);
  std::system(("umount " + disk.string()).c_str());
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(lines_of(outcome.err).size(), 1u) << outcome.err;
  EXPECT_NE(outcome.err.find(trace.string()), std::string::npos) << outcome.err;
  EXPECT_TRUE(left_empty);
}

// A key so far off that the animation runs for minutes; the signal comes once the
// trace has begun to fill. The trace is left whole, with the signal's exit line.
TEST_F(HeadlessRun, ASignalEndsTheRunAtOnceAndCleanly) {
  for (int signal_number : {SIGTERM, SIGINT}) {
    fs::remove_all(work());
    fs::create_directories(work());
    auto signal_when_running = [&](pid_t pid) {
      for (int i = 0; i < 2000; ++i) {
        bool writing = false;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(work(), error)) {
          if (entry.path().extension() == ".tmp" && entry.file_size(error) > 100000) writing = true;
        }
        if (writing) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      ::kill(pid, signal_number);
    };
    Outcome outcome =
        run({"--headless", "--clock=12:00:00", "--keys=4000000000", "--trace=t.txt", "/X"},
            signal_when_running);
    EXPECT_EQ(outcome.status, 128 + signal_number) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(files_left(), std::set<std::string>{"t.txt"});
    std::vector<std::string> trace = lines_of(contents(work() / "t.txt"));
    ASSERT_FALSE(trace.empty());
    EXPECT_TRUE(trace.back().ends_with(" exit " + std::to_string(128 + signal_number)))
        << trace.back();
  }
}

// The outputs are being finished when the signal comes: a screenshot to a pipe that no
// one reads yet waits for its reader there (sleeping between its tries, which the show
// never does). The run ends with the signal's status, the trace (finished last) absent.
TEST_F(HeadlessRun, ASignalWhileTheOutputsAreFinishedGivesItsStatus) {
  ASSERT_EQ(::mkfifo((work() / "shot.png").c_str(), 0600), 0);
  const auto signal_when_waiting = [](pid_t pid) {
    const fs::path syscall = "/proc/" + std::to_string(pid) + "/syscall";
    for (int i = 0; i < 6000; ++i) {
      const std::string call = contents(syscall);
      if (call.starts_with("230 ") || call.starts_with("35 ")) break;  // (clock_)nanosleep
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGTERM);
  };
  const Outcome outcome =
      run({"--headless", "--clock=12:00:00", "--trace=t.txt", "--screenshot=5:shot.png", "/X/D1"},
          signal_when_waiting);
  EXPECT_EQ(outcome.status, 128 + SIGTERM) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(files_left(), std::set<std::string>{"shot.png"});  // the pipe alone
}

// The shows of an endless run's trace: each begins with the start fade's first writes,
// entries 1 and 2 at grey level 40 (the credits bring entry 1 alone through it).
struct TracedShow {
  std::uint64_t first_tick = 0;
  std::vector<std::string> events;  // without their ticks
};

std::vector<TracedShow> shows_of(const std::vector<std::string>& trace) {
  std::vector<TracedShow> shows;
  for (std::size_t i = 0; i < trace.size(); ++i) {
    const std::size_t blank = trace[i].find(' ');
    const std::string event = trace[i].substr(blank + 1);
    const bool begins = event == "dac 1 40 40 40" && i + 1 < trace.size() &&
                        trace[i + 1].ends_with(" dac 2 40 40 40");
    if (begins || shows.empty()) shows.push_back({std::stoull(trace[i].substr(0, blank)), {}});
    shows.back().events.push_back(event);
  }
  return shows;
}

// The scene a show's lawn ramp says: entry 7 is seven times the lawn colour.
std::string scene_of(const TracedShow& show) {
  for (const std::string& event : show.events) {
    if (event == "dac 7 14 49 7") return "day";
    if (event == "dac 7 7 14 42") return "night";
    if (event == "dac 7 35 14 0") return "dawn";
  }
  return "none";
}

TEST_F(HeadlessRun, ForeverPlaysShowAfterShowWithABlackPauseUntilAKey) {
  ASSERT_EQ(run({"--headless", "--clock=12:00:00", "--trace=one.txt", "/X/D1"}).status, 0);
  const std::vector<std::string> one = lines_of(contents(work() / "one.txt"));
  const std::string end_tick = one.back().substr(0, one.back().find(' '));
  const std::uint64_t show_end = std::stoull(end_tick);  // the tick of "exit 0"
  std::vector<std::string> one_show = shows_of(one)[0].events;
  one_show.pop_back();  // its "exit 0"

  // The key comes in the third show's animation.
  const std::uint64_t key = 2 * (show_end + ticks_between_shows) + 230;
  const std::string pause_shot = std::to_string(show_end + ticks_between_shows / 2) + ":gap.png";
  Outcome outcome = run({"--headless", "--forever", "--clock=12:00:00", "--trace=t.txt",
                         "--keys=" + std::to_string(key), "--screenshot=" + pause_shot, "/X/D1"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const std::vector<std::string> trace = lines_of(contents(work() / "t.txt"));
  const std::vector<TracedShow> shows = shows_of(trace);
  ASSERT_EQ(shows.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(shows[i].events, one_show) << "show " << i;
    // Each show begins as the program does, its first tick after the black pause.
    EXPECT_EQ(shows[i].first_tick, i * (show_end + ticks_between_shows) + 1) << "show " << i;
  }
  // The key ends the last show at its next look, with the wipe, and the whole run.
  EXPECT_NE(std::find(shows[2].events.begin(), shows[2].events.end(), "poll 32"),
            shows[2].events.end());
  EXPECT_EQ(trace.back().substr(trace.back().find(' ')), " exit 0");
  // The pause is black.
  const test::IndexedPicture gap = test::read_indexed_png(work() / "gap.png");
  for (std::uint8_t attribute : gap.pixels) {
    ASSERT_EQ(gap.palette[attribute], test::PaletteColour{}) << "a lit pixel in the pause";
  }
}

TEST_F(HeadlessRun, ForeverChoosesEachShowsSceneByItsTimeOfDayUnlessItIsGiven) {
  struct Case {
    std::string tail;
    std::vector<std::string> scenes;
  };
  // Shows of about fifteen seconds from half a minute before seven: dawn, then day.
  const std::vector<Case> cases = {
      {"/X/D1", {"dawn", "dawn", "day", "day"}},
      {"/X/D1/S3", {"dawn", "dawn", "dawn", "dawn"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run({"--headless", "--forever", "--clock=06:59:35", "--trace=t.txt",
                   "--keys=" + std::to_string(3 * 267 + 225), c.tail})
                  .status,
              0);
    std::vector<std::string> scenes;
    for (const TracedShow& show : shows_of(lines_of(contents(work() / "t.txt")))) {
      scenes.push_back(scene_of(show));
    }
    EXPECT_EQ(scenes, c.scenes) << c.tail;
  }
}

TEST_F(HeadlessRun, ForeverEndsWhereAShowEndsOtherwiseThanByItsTime) {
  // The help, and a key in the first show, end the run after one show: also one pressed
  // in the wipe (ticks 239 to 249) or in the black pause after it.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--headless", "--forever", "--keys=999999", "--trace=t.txt", "/?"},
           {"--headless", "--forever", "--keys=100", "--trace=t.txt", "/X/D60"},
           {"--headless", "--forever", "--keys=0", "--trace=t.txt", "/D60"},
           {"--headless", "--forever", "--clock=12:00:00", "--keys=245", "--trace=t.txt", "/X/D1"},
           {"--headless", "--forever", "--clock=12:00:00", "--keys=258", "--trace=t.txt",
            "/X/D1"}}) {
    Outcome outcome = run(args);
    EXPECT_EQ(outcome.status, 0) << args.back();
    EXPECT_EQ(shows_of(lines_of(contents(work() / "t.txt"))).size(), 1u) << args.back();
  }
}

}  // namespace
}  // namespace sundotte
