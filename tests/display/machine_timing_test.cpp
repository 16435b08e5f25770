// The machine's timer, keyboard, pause and palette services against a scripted port,
// with the trace lines they write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/machine.hpp"
#include "display/program_exit.hpp"
#include "support/scripted_port.hpp"

namespace sundotte {
namespace {

using test::ScriptedPort;
using Lines = std::vector<std::string>;

TEST(Pause, LastsEighteenTicksASecondPlusAFifthRounded) {
  const struct {
    std::int32_t seconds;
    std::uint32_t ticks;
  } cases[] = {{1, 18}, {2, 36}, {3, 55}, {4, 73}, {5, 91}, {8, 146}};
  for (const auto& c : cases) {
    ScriptedPort port;
    Machine machine(port, port);
    machine.pause_seconds(c.seconds);
    EXPECT_EQ(port.elapsed(), c.ticks) << c.seconds;
    EXPECT_EQ(port.trace, (Lines{"0 pause " + std::to_string(c.seconds)}));
  }
}

TEST(Pause, KeyInTheMiddleEndsItAtOnceAndStaysInTheBuffer) {
  ScriptedPort port;
  port.key_at(10, 'k');
  Machine machine(port, port);
  machine.pause_seconds(2);
  EXPECT_EQ(port.elapsed(), 10u);
  EXPECT_EQ(machine.poll_key(), "k");
  EXPECT_EQ(machine.poll_key(), "");
  EXPECT_EQ(port.trace, (Lines{"0 pause 2", "10 poll 107", "10 poll -"}));
}

TEST(Pause, KeyWaitingBeforeItDoesNotShortenIt) {
  ScriptedPort port;
  port.key_at(0);  // waiting from the start
  port.key_at(5);  // arrives at the very tick the pause begins
  Machine machine(port, port);
  for (int i = 0; i < 5; ++i) machine.sleep_until_next_tick();
  machine.pause_seconds(1);
  EXPECT_EQ(port.elapsed(), 23u);
  EXPECT_EQ(machine.poll_key(), " ");
  EXPECT_EQ(machine.poll_key(), " ");
  EXPECT_EQ(machine.poll_key(), "");
}

TEST(Pause, KeyDownWithoutACodeEndsItAndLeavesTheBufferEmpty) {
  ScriptedPort port;
  Machine machine(port, port);
  port.on_wait = [](std::uint32_t elapsed, Keyboard& keys) {
    if (elapsed == 7) keys.key_down_unbuffered();  // Shift alone
  };
  machine.pause_seconds(3);
  EXPECT_EQ(port.elapsed(), 8u);
  EXPECT_EQ(machine.poll_key(), "");
}

TEST(Pause, ZeroOrOutOfRangeWaitsForAKeyDownOnly) {
  for (const std::int32_t n : {0, -1, 131072}) {
    ScriptedPort port;
    port.key_at(500);
    Machine machine(port, port);
    machine.pause_seconds(n);
    EXPECT_EQ(port.elapsed(), 500u) << n;
  }
  ScriptedPort port;
  Machine machine(port, port);
  machine.pause_seconds(131071);  // the longest timed pause still ends by itself
  EXPECT_EQ(port.elapsed(), 18u * 131071u + 26214u);
}

// A host that sometimes wakes without the clock having moved, as a window host does
// for events that are not key-downs.
class RestlessPort : public ScriptedPort {
 public:
  void wait(const DisplayState& display, Keyboard& keys, Wake wake) override {
    if (++wakes_ % 3 == 0) return;
    ScriptedPort::wait(display, keys, wake);
  }

 private:
  int wakes_ = 0;
};

TEST(Pause, CountsOnlyWaitsAfterWhichTheClockMovedAndRunsThroughMidnight) {
  RestlessPort restless;
  Machine machine(restless, restless);
  machine.pause_seconds(1);
  EXPECT_EQ(restless.elapsed(), 18u);

  ScriptedPort port(ticks_per_day - 5);
  Machine late(port, port);
  late.pause_seconds(1);
  EXPECT_EQ(port.elapsed(), 18u);
  EXPECT_EQ(port.clock_tick(), 13u);
}

TEST(PollKey, TakesKeysOldestFirstAndTracesTheirCodes) {
  ScriptedPort port;
  Machine machine(port, port);
  machine.keyboard().key_down_with_code('a');
  machine.keyboard().key_down_with_code(0, 59);  // F1
  EXPECT_EQ(machine.poll_key(), "a");
  EXPECT_EQ(machine.poll_key(), std::string("\0\x3b", 2));
  EXPECT_EQ(machine.poll_key(), "");
  EXPECT_EQ(port.trace, (Lines{"0 poll 97", "0 poll 0+59", "0 poll -"}));
}

TEST(PollKey, TakesInKeysThatArrivedWithoutWaiting) {
  ScriptedPort port;
  port.key_at(0, 'x');
  Machine machine(port, port);
  EXPECT_EQ(machine.poll_key(), "x");
}

TEST(TimerSeconds, StaysWithinATickAndMovesFiveOrSixHundredthsAtEach) {
  ScriptedPort port(262173);  // 03:59:59.95
  Machine machine(port, port);
  EXPECT_EQ(machine.timer_seconds(), static_cast<float>(14399.95));
  EXPECT_EQ(machine.timer_seconds(), static_cast<float>(14399.95));
  machine.sleep_until_next_tick();
  EXPECT_EQ(machine.timer_seconds(), static_cast<float>(14400.01));
  EXPECT_EQ(port.elapsed(), 1u);

  ScriptedPort midnight(ticks_per_day - 1);
  Machine at_midnight(midnight, midnight);
  EXPECT_EQ(at_midnight.timer_seconds(), static_cast<float>(86399.79));
  at_midnight.sleep_until_next_tick();
  EXPECT_EQ(at_midnight.timer_seconds(), 0.0f);
}

TEST(WriteDac, TracesTheLowBytesAndKeepsSixBits) {
  ScriptedPort port;
  Machine machine(port, port);
  machine.write_dac(7, 0, 0, 0);
  machine.write_dac(3, 300, -1, 63);
  machine.write_dac(260, 60, 1, 2);
  EXPECT_EQ(port.trace, (Lines{"0 dac 7 0 0 0", "0 dac 3 44 255 63", "0 dac 4 60 1 2"}));
  EXPECT_EQ(machine.display().dac[7], (Rgb{0, 0, 0}));
  EXPECT_EQ(machine.display().dac[3], (Rgb{44, 63, 63}));
  EXPECT_EQ(machine.display().dac[4], (Rgb{60, 1, 2}));
}

TEST(SetPages, TracesTheModeSwitchAndPageChangesButNotTheFreeCase) {
  ScriptedPort port;
  Machine machine(port, port);
  machine.set_pages(0, 5);
  machine.set_pages(0, 5);
  machine.set_pages(1, 5);
  machine.sleep_until_next_tick();
  machine.set_pages(1, 1);
  EXPECT_EQ(port.trace, (Lines{"0 mode graphics", "0 pages 0 5", "0 pages 1 5", "1 pages 1 1"}));
}

TEST(TextScreenOutput, GoesToTheTerminalWithItsAttribute) {
  ScriptedPort port;
  Machine machine(port, port);
  machine.clear_page();
  machine.set_text_color(5);
  machine.print_line(
      "Couleurs personnalis\x82"
      "es du gazon!");
  machine.print_text("x");
  ASSERT_EQ(port.printed.size(), 2u);
  EXPECT_EQ(port.printed[0].text,
            "Couleurs personnalis\x82"
            "es du gazon!");
  EXPECT_EQ(port.printed[0].attribute, 5);
  EXPECT_TRUE(port.printed[0].line_break);
  EXPECT_FALSE(port.printed[1].line_break);
  // Text on the graphics screen stays there.
  machine.set_pages(0, 0);
  machine.print_text("y");
  EXPECT_EQ(port.printed.size(), 2u);
}

int exit_status(Machine& machine) {
  try {
    machine.end_program();
  } catch (const ProgramExit& exit) {
    EXPECT_TRUE(exit.message.empty());
    return exit.status;
  }
  return -1;
}

TEST(EndProgram, AfterTheGraphicsModeRestoresTheTextScreenWithThePrompt) {
  ScriptedPort port;
  Machine machine(port, port);
  machine.set_pages(0, 0);
  machine.write_dac(7, 0, 0, 0);
  EXPECT_EQ(exit_status(machine), 0);
  const DisplayState& display = machine.display();
  EXPECT_EQ(display.mode, ScreenMode::text);
  EXPECT_EQ(display.attribute_table, text_attribute_table());
  EXPECT_EQ(display.dac, text_dac());
  EXPECT_EQ(display.text_screen.at(1, 1).character, 'C');
  EXPECT_EQ(display.text_screen.at(1, 4).character, '>');
  EXPECT_EQ(display.text_screen.at(1, 5).character, ' ');
  EXPECT_EQ(display.text_screen.at(2, 1).character, ' ');
  EXPECT_EQ(port.trace, (Lines{"0 mode graphics", "0 pages 0 0", "0 dac 7 0 0 0"}));
}

TEST(EndProgram, OnTheTextScreenLeavesTheHelpWhereItIs) {
  ScriptedPort port;
  Machine machine(port, port);
  machine.clear_page();
  machine.print_line("Carte compatible VGA requise.");
  EXPECT_EQ(exit_status(machine), 0);
  EXPECT_EQ(machine.display().text_screen.at(1, 1).character, 'C');
  EXPECT_EQ(machine.display().text_screen.at(1, 7).character, 'c');
  EXPECT_EQ(machine.display().text_screen.cursor.row, 2);
}

}  // namespace
}  // namespace sundotte
