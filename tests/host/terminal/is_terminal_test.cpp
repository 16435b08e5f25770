#include "host/terminal/is_terminal.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace sundotte {
namespace {

// Colours and progress lines go only to a terminal: a pipe, a file or a device that is
// not one gets plain text.
TEST(IsTerminal, OnlyATerminalIs) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  EXPECT_FALSE(is_terminal(pipe_ends[0]));
  EXPECT_FALSE(is_terminal(pipe_ends[1]));
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);

  const int null_device = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(null_device, 0);
  EXPECT_FALSE(is_terminal(null_device));
  ::close(null_device);

  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  EXPECT_TRUE(is_terminal(terminal));
  ::close(terminal);

  EXPECT_FALSE(is_terminal(-1));  // no descriptor at all
}

}  // namespace
}  // namespace sundotte
