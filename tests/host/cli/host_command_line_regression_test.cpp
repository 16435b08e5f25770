// Command lines the fuzzer found, kept: each must still end as a sound host error.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "display/program_exit.hpp"
#include "host/cli/host_command_line.hpp"

namespace sundotte {
namespace {

// A bad option's text goes into the message with its control bytes (and what is not
// UTF-8) in hex: a line feed made the message two lines, an escape could steer the
// terminal.
TEST(HostCommandLineRegression, ControlBytesOfABadOptionStayOutOfTheMessage) {
  struct Case {
    std::vector<std::string_view> args;
    std::string_view shown;  // how the message shows the option
  };
  const std::vector<Case> cases = {
      {{"--\xFF\nJ\xFF"}, "--\\xFF\\x0AJ\\xFF"},  // as the fuzzer found it
      {{"--headless", "--keys=1\x1B[2J"}, "--keys=1\\x1B[2J"},
      {{"--clock=12:00:00\r"}, "--clock=12:00:00\\x0D"},
      {{"--trace\x7F=t.txt"}, "--trace\\x7F"},
  };
  for (const Case& c : cases) {
    std::string message;
    try {
      read_host_command_line(c.args, HostParts{.window = true, .recording = true});
      ADD_FAILURE() << "no host error for " << c.shown;
      continue;
    } catch (const ProgramExit& failure) {
      EXPECT_EQ(failure.status, exit_host_error);
      message = failure.message;
    }
    EXPECT_NE(message.find(c.shown), std::string::npos) << message;
    EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char ch) {
      const auto byte = static_cast<unsigned char>(ch);
      return byte < 0x20 || byte == 0x7F;
    })) << message;
  }
}

}  // namespace
}  // namespace sundotte
