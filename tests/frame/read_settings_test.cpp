/*
 * Runs the option reader on one command tail per case and compares the seven settings it leaves in
 * the show. The suites group the tails by the setting they exercise, and all feed the same
 * parameterised test, which builds a fresh ShowRun for its case. An ordinary tail must let the
 * reader return with nothing traced. The help tests at the end cover the other way out, where a
 * question mark ends the program with status 0.
 */
#include "frame/read_settings.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/show_run.hpp"

namespace sundotte {
namespace {

using test::ShowRun;

struct Case {
  std::string tail;
  Settings expected;  // text_step, skip_story, scene_kind, anim_seconds, red, green, blue
};

// GoogleTest prints a failing case through this operator. The quotes keep an empty tail and one
// made of blanks apart in the output.
std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << '"' << c.tail << '"';
}

// The defaults let a case spell out only what differs from an empty tail, which gives settings(2).
// The arguments follow the field order of Settings, so the lawn levels come last as red, green,
// blue.
Settings settings(i16 text_step, i16 skip_story = 0, i16 scene_kind = 0, float anim_seconds = 0,
                  i16 red = 0, i16 green = 0, i16 blue = 0) {
  return {text_step, skip_story, scene_kind, anim_seconds, red, green, blue};
}

class ReadSettings : public ::testing::TestWithParam<Case> {};

TEST_P(ReadSettings, FillsTheSettings) {
  const Case& c = GetParam();
  ShowRun run(c.tail);
  const auto status = run.run(read_settings);
  // An empty status means that the reader returned; a value means that the program ended. The
  // settings are worth comparing only in the first case, hence the ASSERT.
  ASSERT_FALSE(status.has_value()) << "the tail ended the program";
  const Settings& got = run.show.settings;
  EXPECT_EQ(got.text_step, c.expected.text_step);
  EXPECT_EQ(got.skip_story, c.expected.skip_story);
  EXPECT_EQ(got.scene_kind, c.expected.scene_kind);
  // Compared exactly: the expected values are singles too, so 1E30 has to be rounded to the same
  // float as 1e30f.
  EXPECT_EQ(got.anim_seconds, c.expected.anim_seconds);
  EXPECT_EQ(got.lawn_red, c.expected.lawn_red);
  EXPECT_EQ(got.lawn_green, c.expected.lawn_green);
  EXPECT_EQ(got.lawn_blue, c.expected.lawn_blue);
  EXPECT_TRUE(run.trace.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Slots, ReadSettings,
    ::testing::Values(Case{"", settings(2)}, Case{"   ", settings(2)}, Case{"/t3", settings(3)},
                      Case{"T3", settings(3)},    // slot 0 is read like any other
                      Case{"  T3", settings(3)},  // leading blanks are not part of the tail
                      Case{"/ T3", settings(2)},  // the blank is the letter
                      Case{"/T3 /D60", settings(3, 0, 0, 60)},
                      Case{"/s2/t1/d60", settings(1, 0, 2, 60)}, Case{"/XYZ", settings(5, 1)},
                      Case{"/Q5/HELP", settings(2)}, Case{"//T4//", settings(4)},
                      // Twelve options: the eleventh "/" ends the reading.
                      Case{"/R1/V1/B1/S1/T1/D5/R2/V2/B2/S2/T3/S3", settings(1, 0, 2, 5, 2, 2, 2)},
                      Case{"/A/B/C/D/E/F/G/H/I/J/X", settings(2, 0, 0, 0, 0, 0, 1)}));

// A step is rounded, halves to the even number, and then must lie in 1 to 5, or it becomes 2. So
// 2.5 gives 2 and 4.5 gives 4, but 5.5 rounds to 6 and falls back to 2. /X sets step 5 as well as
// the skip, and options apply in order: /X/T1 ends with 1, /T1/X with 5.
INSTANTIATE_TEST_SUITE_P(TextStep, ReadSettings,
                         ::testing::Values(Case{"/T", settings(2)}, Case{"/T0", settings(2)},
                                           Case{"/T6", settings(2)}, Case{"/T-1", settings(2)},
                                           Case{"/T1", settings(1)}, Case{"/T5", settings(5)},
                                           Case{"/T2.5", settings(2)}, Case{"/T4.5", settings(4)},
                                           Case{"/T5.5", settings(2)}, Case{"/T0.6", settings(1)},
                                           Case{"/T 3", settings(3)}, Case{"/X", settings(5, 1)},
                                           Case{"/X/T1", settings(1, 1)},
                                           Case{"/T1/X", settings(5, 1)},
                                           Case{"/X/T9", settings(2, 1)}));

// Durations under one second, a missing number included, become 0. Others are kept unrounded, as
// 2.5 shows. A single reaches about 3.4E38, so 1E30 is kept and 1E39 is not.
INSTANTIATE_TEST_SUITE_P(AnimSeconds, ReadSettings,
                         ::testing::Values(Case{"/D0.5", settings(2)}, Case{"/D", settings(2)},
                                           Case{"/D-10", settings(2)},
                                           Case{"/D1", settings(2, 0, 0, 1)},
                                           Case{"/D2.5", settings(2, 0, 0, 2.5f)},
                                           Case{"/D1E30", settings(2, 0, 0, 1e30f)},
                                           // Beyond what a single holds: run until a key.
                                           Case{"/D1E39", settings(2)},
                                           Case{"/D1E400", settings(2)},
                                           Case{"/D-1E400", settings(2)}));

// The kind is rounded to the even neighbour at a half (1.5 and 2.5 both give 2) but not limited to
// a range here: 7 and -2 come through unchanged.
INSTANTIATE_TEST_SUITE_P(SceneKind, ReadSettings,
                         ::testing::Values(Case{"/S0", settings(2)}, Case{"/S", settings(2)},
                                           Case{"/S3", settings(2, 0, 3)},
                                           Case{"/S7", settings(2, 0, 7)},
                                           Case{"/S-2", settings(2, 0, -2)},
                                           Case{"/S1.5", settings(2, 0, 2)},
                                           Case{"/S2.5", settings(2, 0, 2)}));

INSTANTIATE_TEST_SUITE_P(
    LawnLevels, ReadSettings,
    ::testing::Values(Case{"/R", settings(2, 0, 0, 0, 1)}, Case{"/R0", settings(2, 0, 0, 0, 1)},
                      Case{"/R9", settings(2)}, Case{"/R-1", settings(2)},
                      Case{"/R8.5", settings(2, 0, 0, 0, 8)},
                      Case{"/R0.5", settings(2, 0, 0, 0, 1)},  // rounds to 0, then 1
                      Case{"/V5", settings(2, 0, 0, 0, 0, 5)},
                      Case{"/B8", settings(2, 0, 0, 0, 0, 0, 8)},
                      Case{"/r8/v2/b5", settings(2, 0, 0, 0, 8, 2, 5)}));

// A number whose rounded value a 16-bit integer cannot hold is out of range for its
// field: text step 2, lawn level 0 (the scene's own), scene kind outside 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    BeyondSixteenBits, ReadSettings,
    ::testing::Values(Case{"/T65537", settings(2)}, Case{"/T-65535", settings(2)},
                      Case{"/T1E400", settings(2)}, Case{"/R65536", settings(2)},
                      Case{"/R65537", settings(2)}, Case{"/R-65535", settings(2)},
                      Case{"/V1E400", settings(2)}, Case{"/B&H10001", settings(2)},
                      Case{"/S65538", settings(2, 0, 32767)},
                      Case{"/S-65535", settings(2, 0, -32768)},
                      Case{"/S1E400", settings(2, 0, 32767)}));

TEST(ReadSettingsHelp, QuestionMarkAmongTheFirstTenSlotsShowsTheHelpAndEnds) {
  // The letter decides: what follows the question mark is ignored, and options before it do not
  // prevent the help. In the last tail it is the tenth option, the last one that is read.
  for (const std::string tail :
       {"/?", "?", "/?XYZ", "/X/T3/?", "/s2/?/t1", "/A/B/C/D/E/F/G/H/I/?"}) {
    ShowRun run(tail);
    EXPECT_EQ(run.run(read_settings), 0) << tail;
    ASSERT_FALSE(run.trace.lines.empty()) << tail;
    EXPECT_EQ(run.trace.lines.back(), "0 help") << tail;
  }
}

TEST(ReadSettingsHelp, QuestionMarkAfterTheEleventhSlashIsIgnored) {
  // The options a to j take up the ten that are read. The eleventh slash ends the reading, so the
  // question mark behind it is not reached and the step stays at 2.
  ShowRun run("/a/b/c/d/e/f/g/h/i/j/?");
  EXPECT_FALSE(run.run(read_settings).has_value());
  EXPECT_TRUE(run.trace.lines.empty());
  EXPECT_EQ(run.show.settings.text_step, 2);
}

}  // namespace
}  // namespace sundotte
