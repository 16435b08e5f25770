// A run that runs out of memory, anywhere: at the start, in the middle of the show, while
// its outputs are written at the end. Each time one line says so, the status is 2, and
// nothing is left half-written or as a temporary: only an output finished before the
// failure (the screenshot, written first at the end) may stay, whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/cli/host_command_line.hpp"
#include "host/run/run.hpp"
#include "host/run/run_parts.hpp"
#include "support/failing_allocation.hpp"
#include "support/test_files.hpp"

namespace sundotte {
namespace {

namespace fs = std::filesystem;
using test::FailingAllocation;

// Only the large buffers are aimed at (pictures, the recording's bytes): the failures
// land where memory would run out first.
constexpr std::size_t large = std::size_t{32} * 1024;

class OutOfMemoryRun : public ::testing::Test {
 protected:
  int run_show() const {
    const std::string trace = "--trace=" + (dir_ / "t.txt").string();
    const std::string record = "--record=" + (dir_ / "r.gif").string();
    const std::string shot = "--screenshot=30:" + (dir_ / "s.png").string();
    const std::vector<std::string_view> args = {
        "--headless", "--clock=12:00:00", trace, record, shot, "/X/D1"};
    return run(read_host_command_line(args, linked_parts.offered()));
  }

  std::vector<std::string> files_left() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  const test::TestFolder folder_{"out-of-memory"};
  const fs::path dir_ = folder_.path();
};

TEST_F(OutOfMemoryRun, OneLineStatusTwoAndNothingHalfWritten) {
  std::size_t large_allocations = 0;
  {
    const FailingAllocation counting(static_cast<std::size_t>(-2), large);
    ASSERT_EQ(run_show(), 0);
    large_allocations = counting.counted();
  }
  ASSERT_GT(large_allocations, 10u);
  for (const fs::path& file : {dir_ / "t.txt", dir_ / "r.gif", dir_ / "s.png"}) {
    fs::remove(file);
  }
  struct Case {
    std::size_t nth;
    bool at_the_end;  // while the outputs are written: one written before may stay, whole
  };
  // The first, some in the middle, the last few: the screenshot and the end of the
  // recording are encoded and written then.
  std::vector<Case> cases = {
      {0, false}, {large_allocations / 3, false}, {large_allocations / 2, false}};
  for (std::size_t from_end = 1; from_end <= 4; ++from_end) {
    cases.push_back({large_allocations - from_end, true});
  }
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    int status = 0;
    bool failed = false;
    {
      const FailingAllocation failing(c.nth, large);
      status = run_show();
      failed = failing.failed();
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(failed) << "allocation " << c.nth << " of " << large_allocations << " never came";
    EXPECT_EQ(status, 2) << "allocation " << c.nth;
    EXPECT_EQ(err, "sundotte: out of memory\n") << "allocation " << c.nth;
    std::vector<std::string> left = files_left();
    if (c.at_the_end && left == std::vector<std::string>{"s.png"}) {
      const std::string png = test::contents(dir_ / "s.png");
      EXPECT_TRUE(png.ends_with(std::string("IEND\xAE\x42\x60\x82", 8))) << "allocation " << c.nth;
      fs::remove(dir_ / "s.png");
      left.clear();
    }
    EXPECT_EQ(left, std::vector<std::string>{}) << "allocation " << c.nth;
  }
}

}  // namespace
}  // namespace sundotte
