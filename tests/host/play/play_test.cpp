// The one run every program plays its show through, on hosts of the test's own: which
// host the table gives, what becomes of the end the host and the program give, and what
// is said and written when a run fails.
#include "host/play/play.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/program_exit.hpp"
#include "host/capture/trace_lines.hpp"
#include "host/headless/headless_host.hpp"

namespace sundotte {
namespace {

// What a host of the tests was asked and what it answers at the end of the run.
struct HostScript {
  bool opens = true;          // false: the host fails as the show first uses it
  int status_at_end = 0;      // what program_ends makes of a show that ended well
  std::vector<int> statuses;  // the statuses program_ends was given
};

class ScriptedHost : public RunHost {
 public:
  ScriptedHost(HostScript& script, Captures& captures) : script_(script), captures_(captures) {}

  std::uint32_t clock_tick() override {
    if (!script_.opens) host_error("no display");
    return 0;
  }
  void wait(const DisplayState& display, Keyboard&, Wake) override {
    captures_.tick_ends(ticks_++, display);
  }
  void pump(const DisplayState&, Keyboard&) override {}
  int program_ends(const DisplayState&, int status) override {
    script_.statuses.push_back(status);
    return status == 0 ? script_.status_at_end : status;
  }
  bool opened() const override { return script_.opens; }

 private:
  HostScript& script_;
  Captures& captures_;
  std::uint32_t ticks_ = 0;
};

// A sink whose output cannot be written.
struct FailingOutput : CaptureSink {
  void finish(std::uint32_t, const ShownPicture&, int) override { host_error("disk full"); }
};

TraceLines& added_trace(Captures& captures) {
  auto trace = std::make_unique<TraceLines>();
  TraceLines& kept = *trace;
  captures.add(std::move(trace));
  return kept;
}

class PlayTest : public ::testing::Test {
 protected:
  int play_show(const std::string& tail, bool headless = false,
                std::function<std::optional<ProgramExit>()> own_fault = {}) {
    HostOptions options;
    options.headless = headless;
    options.clock_hundredths = 0;
    options.tail = tail;
    return play(
        options, hosts_, captures_,
        {[this](const std::string& message) { said_.push_back(message); }, std::move(own_fault)});
  }

  static std::unique_ptr<RunHost> open_scripted(const HostOptions&, Captures& captures) {
    return std::make_unique<ScriptedHost>(*script_of_test, captures);
  }

  // A row opens its host from the options and the captures alone: the script of the
  // test at hand is found here.
  static inline HostScript* script_of_test = nullptr;
  HostScript script_;
  const HostRow hosts_[2] = {
      {"headless", HostPart::always, on_virtual_clock, open_headless_host},
      {"scripted", HostPart::window, in_real_time, open_scripted},
  };
  Captures captures_;
  TraceLines& trace_ = added_trace(captures_);
  std::vector<std::string> said_;

  void SetUp() override { script_of_test = &script_; }
};

TEST_F(PlayTest, TheOptionsChooseTheFirstHostOfTheTableThatTakesThem) {
  HostOptions headless;
  headless.headless = true;
  EXPECT_EQ(chosen_host(hosts_, headless)->name, "headless");
  EXPECT_EQ(chosen_host(hosts_, HostOptions{})->name, "scripted");
  EXPECT_EQ(chosen_host(std::span(hosts_, 1), HostOptions{}), nullptr);
  EXPECT_TRUE(links(hosts_, HostPart::window));
  EXPECT_FALSE(links(std::span(hosts_, 1), HostPart::window));
}

TEST_F(PlayTest, TheHostsEndOfTheRunIsItsStatusAndTheTracesLastLine) {
  script_.status_at_end = 130;  // a signal while the last picture was held
  EXPECT_EQ(play_show("/?"), 130);
  EXPECT_EQ(script_.statuses, std::vector<int>{0});
  EXPECT_EQ(trace_.lines.back(), "0 exit 130");
  EXPECT_EQ(said_, std::vector<std::string>{""});
}

TEST_F(PlayTest, AProgramsOwnFaultEndsARunThatEndedWell) {
  const auto fault = [] { return std::optional(ProgramExit{exit_host_error, "stdout closed"}); };
  EXPECT_EQ(play_show("/?", false, fault), exit_host_error);
  EXPECT_EQ(trace_.lines.back(), "0 exit 2");
  EXPECT_EQ(said_, std::vector<std::string>{"stdout closed"});
}

TEST_F(PlayTest, AHostThatNeverOpenedLeavesNoOutputAndSaysWhyOnce) {
  script_.opens = false;
  EXPECT_EQ(play_show("/X/D1"), exit_host_error);
  EXPECT_TRUE(script_.statuses.empty());
  EXPECT_TRUE(trace_.lines.empty());  // no exit line: the outputs were never finished
  EXPECT_EQ(said_, std::vector<std::string>{"no display"});
}

TEST_F(PlayTest, AProgramWithoutAHostForTheOptionsSaysSoBeforeTheShow) {
  HostOptions options;  // in real time, where only the headless host is linked
  EXPECT_EQ(play(options, std::span(hosts_, 1), captures_,
                 {[this](const std::string& message) { said_.push_back(message); }, {}}),
            exit_host_error);
  EXPECT_TRUE(trace_.lines.empty());
  EXPECT_EQ(said_, std::vector<std::string>{
                       "this build has no window: --headless runs the show without one"});
}

TEST_F(PlayTest, AnOutputThatFailsIsSaidOnlyWhenNothingElseWas) {
  captures_.add(std::make_unique<FailingOutput>());
  EXPECT_EQ(play_show("/?"), exit_host_error);
  EXPECT_EQ(said_, (std::vector<std::string>{"", "disk full"}));
  said_.clear();
  // The output fails because the run failed first: its one line is the run's.
  EXPECT_EQ(play_show("/?", false,
                      [] {
                        return std::optional(ProgramExit{exit_host_error, "stdout closed"});
                      }),
            exit_host_error);
  EXPECT_EQ(said_, std::vector<std::string>{"stdout closed"});
}

// On the virtual clock no one presses a key but --keys: the run stops an animation that
// only a key can end once no key is still to come, after the program's sinks saw it begin.
TEST_F(PlayTest, OnTheVirtualClockAnAnimationWithNoKeyToComeIsStopped) {
  struct Watch : CaptureSink {
    bool saw_animation = false;
    void animation_begins(std::uint32_t, const DisplayState&, bool) override {
      saw_animation = true;
    }
  };
  auto watch = std::make_unique<Watch>();
  const Watch& seen = *watch;
  captures_.add(std::move(watch));
  EXPECT_EQ(play_show("/X/S1", true), exit_host_error);
  ASSERT_EQ(said_.size(), 1u);
  EXPECT_NE(said_[0].find("so the show would never end: stopped at tick"), std::string::npos);
  EXPECT_TRUE(seen.saw_animation);
  EXPECT_EQ(trace_.lines.back().substr(trace_.lines.back().find(' ')), " exit 2");
}

}  // namespace
}  // namespace sundotte
