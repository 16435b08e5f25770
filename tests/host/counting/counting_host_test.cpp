// A host plugged into the run by a row of a table: the show it plays is the one the
// headless host plays with the same clock, event for event.
#include "counting_host.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/capture/trace_lines.hpp"
#include "host/headless/headless_host.hpp"
#include "host/play/play.hpp"

namespace sundotte::test {
namespace {

PortCalls calls;  // a row opens its host from the options and the captures alone

std::unique_ptr<RunHost> open_counting_host(const HostOptions&, Captures& captures) {
  return std::make_unique<CountingHost>(calls, captures);
}

const HostRow hosts[] = {
    {"headless", HostPart::always, on_virtual_clock, open_headless_host},
    {"counting", HostPart::always, in_real_time, open_counting_host},
};

std::vector<std::string> trace_of(bool headless) {
  HostOptions options;
  options.headless = headless;
  options.clock_hundredths = CountingHost::noon_hundredths;
  options.tail = "/X/S1/D1";
  Captures captures;
  auto trace = std::make_unique<TraceLines>();
  const TraceLines& lines = *trace;
  captures.add(std::move(trace));
  EXPECT_EQ(play(options, hosts, captures, {[](const std::string&) {}, {}}), 0);
  return lines.lines;
}

TEST(CountingHost, PlaysTheShowOfTheHeadlessHostFromItsRow) {
  const std::vector<std::string> counted = trace_of(false);
  EXPECT_EQ(counted, trace_of(true));
  ASSERT_FALSE(counted.empty());
  const std::string& last = counted.back();
  EXPECT_EQ(last.substr(last.find(' ')), " exit 0");
  EXPECT_EQ(calls.waits, std::stoi(last));  // a tick a wait, to the last
  EXPECT_GT(calls.clock_reads, 0);
  EXPECT_GT(calls.pumps, 0);
}

}  // namespace
}  // namespace sundotte::test
