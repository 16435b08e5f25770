#include "host/cli/host_command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cli/host_option_table.hpp"
#include "host/cli/host_option_values.hpp"
#include "host/cli/option_suggestion.hpp"
#include "support/host_error_of.hpp"

namespace sundotte {
namespace {

constexpr HostParts every_part{.window = true, .recording = true};

HostOptions read(std::vector<std::string_view> args, const HostParts& parts = every_part) {
  return read_host_command_line(args, parts);
}

// The host error's one line, or "" when the arguments were taken.
std::string error_of(std::vector<std::string_view> args, const HostParts& parts = every_part) {
  std::string line = test::host_error_of([&] { read(args, parts); });
  EXPECT_EQ(line.find('\n'), std::string::npos);
  return line;
}

TEST(HostCommandLine, JoinsTheOtherArgumentsIntoTheTail) {
  struct Case {
    std::vector<std::string_view> args;
    std::string tail;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{"/s2/t1/d60"}, "/s2/t1/d60"},
      {{"/S2", "/T1", "/D60"}, "/S2 /T1 /D60"},
      {{"--headless", "/X", "--clock=12:00:00", "/T3"}, "/X /T3"},
      {{"  /X", "a  b"}, "/X a  b"},
      {{"", "/X"}, "/X"},
      {{"--", "--headless", "/X"}, "--headless /X"},
      {{"--headless", "--", "--", "-x"}, "-- -x"},
      {{"-x", "/?"}, "-x /?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read(c.args).tail, c.tail) << c.tail;
  }
  EXPECT_FALSE(read({"--", "--headless"}).headless);
}

TEST(HostCommandLine, ReadsEveryOptionThatWorks) {
  HostOptions options =
      read({"--headless", "--clock=23:59:58.50", "--keys=40,0,1600000", "--trace=t.txt",
            "--dump-pages=pages", "--screenshot=0:a.png", "--screenshot=20:b.png", "/X"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.clock_hundredths, 8639850u);
  EXPECT_EQ(options.keys, (std::vector<std::uint32_t>{0, 40, 1600000}));
  EXPECT_EQ(options.trace_path, "t.txt");
  EXPECT_EQ(options.dump_pages_dir, "pages");
  ASSERT_EQ(options.screenshots.size(), 2u);
  EXPECT_EQ(options.screenshots[0].tick, 0u);
  EXPECT_EQ(options.screenshots[0].path, "a.png");
  EXPECT_EQ(options.screenshots[1].tick, 20u);
  EXPECT_EQ(options.screenshots[1].path, "b.png");
  EXPECT_EQ(options.tail, "/X");
  EXPECT_TRUE(read({"--help"}).help);
  EXPECT_TRUE(read({"--version"}).version);
  EXPECT_EQ(read({"--screenshot=7:C:/x.png"}).screenshots[0].path, "C:/x.png");
}

TEST(HostCommandLine, ReadsTheTimeOfDay) {
  struct Case {
    std::string_view text;
    std::optional<std::uint32_t> hundredths;
  };
  const std::vector<Case> cases = {
      {"00:00:00", 0},
      {"12:00:00", 4320000},
      {"23:59:59.99", 8639999},
      {"04:00:00.01", 1440001},
      {"25:00", std::nullopt},
      {"24:00:00", std::nullopt},
      {"12:60:00", std::nullopt},
      {"12:00:60", std::nullopt},
      {"1:00:00", std::nullopt},
      {"12:00:00.5", std::nullopt},
      {"12:00:00,50", std::nullopt},
      {"ab:cd:ef", std::nullopt},
      {"+1:00:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(read_time_of_day(c.text), c.hundredths) << c.text;
}

TEST(HostCommandLine, ReadsThePace) {
  struct Case {
    std::string_view arg;
    std::optional<double> pace;  // none: instant
  };
  const std::vector<Case> cases = {
      {"--pace=instant", std::nullopt},
      {"--pace=period", 1.0},
      {"--pace=4", 4.0},
      {"--pace=0.5", 0.5},
      {"--pace=2.25", 2.25},
      {"--pace=0.01", 0.01},
  };
  for (const Case& c : cases) EXPECT_EQ(read({c.arg}).pace, c.pace) << c.arg;
  EXPECT_EQ(read({}).pace, std::nullopt);
  for (std::string_view bad :
       {"--pace=0", "--pace=-1", "--pace=0.001", "--pace=fast", "--pace=4x", "--pace=inf",
        "--pace=nan", "--pace=1e3", "--pace=+4", "--pace=", "--pace=4.", "--pace=.5"}) {
    EXPECT_NE(error_of({bad}).find("--pace"), std::string::npos) << bad;
  }
}

TEST(HostCommandLine, BadHostInputIsOneClearLine) {
  struct Case {
    std::vector<std::string_view> args;
    std::string_view says;  // a part of the line
  };
  const std::vector<Case> cases = {
      {{"--bogus"}, "--bogus: unknown"},
      {{"--pace=fast"}, "expects instant, period"},
      {{"--headless", "--keys=abc"}, "--keys=abc"},
      {{"--headless", "--keys="}, "--keys"},
      {{"--headless", "--keys=1,,2"}, "--keys=1,,2"},
      {{"--headless", "--keys=-1"}, "--keys=-1"},
      {{"--headless", "--keys=99999999999"}, "--keys=99999999999"},
      {{"--keys=5"}, "only with --headless"},
      {{"--clock=25:00"}, "--clock=25:00"},
      {{"--clock"}, "needs HH:MM:SS[.CC]"},
      {{"--trace"}, "needs FILE"},
      {{"--trace="}, "needs FILE"},
      {{"--dump-pages="}, "needs DIR"},
      {{"--screenshot=a.png"}, "T:FILE.png"},
      {{"--screenshot=5:"}, "T:FILE.png"},
      {{"--screenshot=x:a.png"}, "T:FILE.png"},
      {{"--headless=yes"}, "takes no argument"},
      {{"--help=me"}, "takes no argument"},
      {{"--trace=a", "--trace=b"}, "more than once"},
      {{"--headless", "--headless"}, "more than once"},
      {{"--record=show.avi"}, "--record=show.avi: writes FILE.gif"},
      {{"--record=show"}, "--record=show: writes FILE.gif"},
      {{"--record-loop=loop.mp4"}, "--record-loop=loop.mp4: writes a GIF"},
  };
  for (const Case& c : cases) {
    std::string line = error_of(c.args);
    EXPECT_NE(line.find(c.says), std::string::npos) << "line: " << line << "; wanted: " << c.says;
    // As printed, after the program's name.
    EXPECT_LE(("sundotte: " + line).size(), terminal_columns) << line;
  }
}

// An unknown option names the one within two slips of it, in the build's options only;
// failing that, and only then, the line says where the options are listed.
TEST(HostCommandLine, AnUnknownOptionNamesTheNearestKnownOne) {
  const std::string hint = "(sundotte --help lists the host options)";
  constexpr HostParts no_window{.window = false, .recording = true};
  const struct {
    std::string_view arg;
    HostParts parts;
    std::string_view meant;  // empty: none is near
  } cases[] = {
      {"--heedless", every_part, "--headless"},
      {"--haedless", every_part, "--headless"},
      {"--HEADLESS", every_part, "--headless"},
      {"--headles=1", every_part, "--headless"},
      {"--record-siz=native", every_part, "--record-size"},
      {"--recrod=a.gif", every_part, "--record"},
      {"--fulscren", every_part, "--fullscreen"},
      {"--key=5", every_part, "--keys"},
      {"--fulscren", no_window, ""},
      {"--frobnicate", every_part, ""},
      {"--clockwork", every_part, ""},
      {"--x", every_part, ""},
  };
  for (const auto& c : cases) {
    const std::string line = error_of({c.arg}, c.parts);
    const std::string name(c.arg.substr(0, c.arg.find('=')));
    if (c.meant.empty()) {
      EXPECT_EQ(line, name + ": unknown " + hint) << c.arg;
    } else {
      EXPECT_EQ(line, name + ": unknown; did you mean " + std::string(c.meant) + "?") << c.arg;
    }
  }
  // The other faults say what the option expects, with no pointer to the list.
  for (std::vector<std::string_view> args : std::vector<std::vector<std::string_view>>{
           {"--clock=25:00"}, {"--keys=5"}, {"--headless=1"}, {"--trace"}, {"--scale=0"}}) {
    EXPECT_EQ(error_of(args).find(hint), std::string::npos) << args[0];
  }
}

TEST(EditDistance, CountsInsertionsDeletionsChangesAndSwaps) {
  const struct {
    std::string_view a, b;
    std::size_t distance;
  } cases[] = {
      {"", "", 0},
      {"abc", "abc", 0},
      {"", "abc", 3},
      {"abc", "", 3},
      {"abc", "abd", 1},
      {"abc", "ab", 1},
      {"ab", "abc", 1},
      {"abc", "acb", 1},
      {"abcd", "badc", 2},
      {"heedless", "headless", 1},
      {"kitten", "sitting", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(edit_distance(c.a, c.b), c.distance) << c.a << " " << c.b;
    EXPECT_EQ(edit_distance(c.b, c.a), c.distance) << c.b << " " << c.a;
  }
}

// The options of the window and the recorder are known in every build; where the program
// lacks the part their work needs, asking for them is a host error rather than silence.
TEST(HostCommandLine, OptionsOfAPartNotLinkedAreRefused) {
  struct Case {
    std::string_view arg;
    HostParts lacking;  // the program's parts but the one the option needs
  };
  constexpr HostParts no_recording{.window = true, .recording = false};
  constexpr HostParts no_window{.window = false, .recording = true};
  const std::vector<Case> cases = {
      {"--record=a.gif", no_recording},
      {"--record-loop=a.gif", no_recording},
      {"--record-size=native", no_recording},
      {"--scale=3", no_window},
      {"--fullscreen", no_window},
      {"--aspect=off", no_window},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_of({c.arg}), "") << c.arg;
    for (const HostParts& parts : {c.lacking, HostParts{}}) {
      EXPECT_NE(error_of({c.arg}, parts).find(std::string(c.arg) + ": not available in this build"),
                std::string::npos)
          << c.arg;
    }
  }
  EXPECT_EQ(error_of({"--headless", "--clock=12:00:00", "--trace=t.txt"}, HostParts{}), "");
}

TEST(HostCommandLine, ReadsWindowAndRecordingOptions) {
  {
    HostOptions options = read({"--record=a.gif", "--record-loop=b.gif", "--record-size=native"});
    EXPECT_EQ(options.record_path, "a.gif");
    EXPECT_EQ(options.record_loop_path, "b.gif");
    EXPECT_EQ(options.record_size, RecordSize::native);
    EXPECT_EQ(options.record_format, RecordFormat::gif);
    EXPECT_EQ(read({"--record=a.mp4"}).record_format, RecordFormat::mp4);
    EXPECT_EQ(read({"--record=A.MP4"}).record_format, RecordFormat::mp4);
    EXPECT_EQ(read({"--record=a.Gif"}).record_format, RecordFormat::gif);
    EXPECT_NE(error_of({"--record-size=16:9"}), "");
  }
  {
    HostOptions options = read({"--scale=3", "--fullscreen", "--aspect=off"});
    EXPECT_EQ(options.scale, 3);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_FALSE(options.aspect);
    EXPECT_NE(error_of({"--scale=0"}), "");
    EXPECT_NE(error_of({"--aspect=maybe"}), "");
  }
}

// A screen saver daemon starts its module with words of its own, before the tail, and
// names its window in XSCREENSAVER_WINDOW; the module then plays for ever.
TEST(HostCommandLine, ReadsTheScreenSaverModulesWords) {
  struct Case {
    std::vector<std::string_view> args;
    std::optional<std::string_view> env;  // XSCREENSAVER_WINDOW
    std::optional<std::uint32_t> window;  // 0: the root window
    std::string tail;
  };
  const std::vector<Case> cases = {
      {{"--window-id=0x1a00007"}, {}, 0x1a00007, "/X/D300"},
      {{"--window-id=27262983", "/S2/D60"}, {}, 27262983, "/X/D300 /S2/D60"},
      {{"-window-id", "0x1A00007", "/T1"}, {}, 0x1a00007, "/X/D300 /T1"},
      {{"--window-id", "0x1a00007"}, "0x400008", 0x1a00007, "/X/D300"},
      // The settings dialog's preview: its window after the module's --root, the tail's.
      {{"--root", "-T", "3", "--window-id", "0x2a"}, "0x2a", 0x2a, "/X/D300/T3"},
      {{"--window-id=7", "--root", "/S2"}, "0x400008", 7, "/X/D300 /S2"},
      {{"--root", "/S2", "--window-id", "0x2a"}, {}, 0x2a, "/X/D300 /S2"},
      {{"-root"}, {}, 0, "/X/D300"},
      {{"--root", "--pace=period", "/S3"}, {}, 0, "/X/D300 /S3"},
      // The show's options as the settings dialog writes them, after the defaults.
      {{"--root", "-S", "2", "--pace=period", "-D", "60", "-T", "3", "-R", "8"},
       {},
       0,
       "/X/D300/S2/D60/T3/R8"},
      {{"-S", "1", "-X"}, "0x400008", 0x400008, "/X/D300/S1/X"},
      {{"-root"}, "0x400008", 0x400008, "/X/D300"},
      {{}, "0x400008", 0x400008, "/X/D300"},
      {{"/S1"}, "4194312", 0x400008, "/X/D300 /S1"},
      {{"--headless", "--keys=9", "/X/D1"}, "0x400008", std::nullopt, "/X/D1"},
      // After the tail's first word, and after "--", they are the tail's.
      {{"/X", "-root"}, {}, std::nullopt, "/X -root"},
      {{"--", "-window-id", "5"}, {}, std::nullopt, "-window-id 5"},
      // Not a module: the switches are the tail's words, as they always were.
      {{"-S", "2", "--clock=12:00:00", "/X"}, {}, std::nullopt, "-S 2 /X"},
      {{"-X"}, {}, std::nullopt, "-X"},
  };
  for (const Case& c : cases) {
    const HostOptions options = read_host_command_line(c.args, every_part, c.env);
    EXPECT_EQ(options.saver_window, c.window) << c.tail;
    EXPECT_EQ(options.forever, c.window.has_value()) << c.tail;
    EXPECT_EQ(options.tail, c.tail);
  }
  // Without a window, XSCREENSAVER_WINDOW is nothing to the program.
  EXPECT_EQ(read_host_command_line({}, HostParts{}, "0x400008").saver_window, std::nullopt);

  struct Bad {
    std::vector<std::string_view> args;
    std::optional<std::string_view> env;
    std::string_view says;
  };
  const std::vector<Bad> bad = {
      {{"--window-id=0"}, {}, "--window-id=0: expects an X window id"},
      {{"--window-id=0x"}, {}, "expects an X window id"},
      {{"--window-id=0x1g"}, {}, "expects an X window id"},
      {{"--window-id=-5"}, {}, "expects an X window id"},
      {{"--window-id=0x100000000"}, {}, "expects an X window id"},
      {{"-window-id"}, {}, "-window-id: needs ID"},
      {{"--window-id"}, {}, "--window-id: needs ID"},
      {{"-root"}, "root", "XSCREENSAVER_WINDOW names, root, expects an X window id"},
      {{}, "\x1b[2J", "the window XSCREENSAVER_WINDOW names, \\x1B[2J, expects"},
      {{"-root", "--fullscreen"}, {}, "--fullscreen: not with a screen saver's window"},
      {{"--window-id=5", "--scale=2"}, {}, "--scale: not with a screen saver's window"},
      {{"--window-id=5", "--headless"}, {}, "--headless: not with a screen saver's window"},
      {{"--headless", "--forever", "/X/D1"}, {}, "--forever: with --headless ends only at a key"},
  };
  for (const Bad& c : bad) {
    const std::string line =
        test::host_error_of([&] { read_host_command_line(c.args, every_part, c.env); });
    EXPECT_NE(line.find(c.says), std::string::npos) << "line: " << line << "; wanted: " << c.says;
  }
  EXPECT_TRUE(read({"--headless", "--forever", "--keys=50000", "/X/D1"}).forever);
  EXPECT_EQ(read({"--forever"}).tail, "");
}

TEST(HostCommandLine, TakesWordValuesInAnyCase) {
  EXPECT_EQ(read({"--record-size=Native"}).record_size, RecordSize::native);
  EXPECT_TRUE(read({"--aspect=ON"}).aspect);
  EXPECT_FALSE(read({"--aspect=Off"}).aspect);
}

TEST(HostUsage, ListsOnlyTheOptionsThatWork) {
  for (const HostParts& parts : {every_part, HostParts{.window = true, .recording = false},
                                 HostParts{.window = false, .recording = true}, HostParts{}}) {
    std::string usage = host_usage(parts);
    for (const HostOptionEntry& entry : host_option_table()) {
      bool listed = usage.find("  " + option_usage(entry) + " ") != std::string::npos;
      EXPECT_EQ(listed, parts.has(entry.needs)) << entry.name;
    }
  }
}

}  // namespace
}  // namespace sundotte
