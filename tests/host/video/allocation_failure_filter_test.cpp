#include "host/video/allocation_failure_filter.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_files.hpp"

namespace sundotte {
namespace {

// What reaches descriptor 2 while a filter lives, and whether stderr was the filter's
// stream meanwhile and the earlier one again after; `write` writes through the filter.
struct Passed {
  std::string bytes;
  bool stderr_was_the_filters = false;
  bool stderr_restored = false;
};

template <typename Write>
Passed passed_on(Write write) {
  const test::TestFolder folder("allocation-failure-filter");
  const std::filesystem::path file = folder.path() / "stderr";
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ::dup2(out, STDERR_FILENO);
  ::close(out);
  std::FILE* const before = stderr;
  Passed passed;
  {
    AllocationFailureFilter filter;
    passed.stderr_was_the_filters = stderr != before;
    write(filter);
  }
  passed.stderr_restored = stderr == before;
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  passed.bytes = test::contents(file);
  return passed;
}

// Through stderr, as libx264 and the program write: libx264's line in its two writes.
TEST(AllocationFailureFilter, IsStderrWhileItLives) {
  const Passed passed = passed_on([](AllocationFailureFilter&) {
    std::fprintf(stderr, "sundotte: before\n");
    std::fprintf(stderr, "x264 [%s]: ", "error");
    std::fprintf(stderr, "malloc of size %ld failed\n", 6698176L);
    std::fprintf(stderr, "%ssundotte: %s\n", "", "out of memory");
  });
  EXPECT_TRUE(passed.stderr_was_the_filters);
  EXPECT_TRUE(passed.stderr_restored);
  EXPECT_EQ(passed.bytes, "sundotte: before\nsundotte: out of memory\n");
}

struct FilterCase {
  const char* what;
  std::vector<std::string> writes;
  std::string passed;
  friend void PrintTo(const FilterCase& filter_case, std::ostream* out) {
    *out << filter_case.what;
  }
};

class AllocationFailureFilterTest : public ::testing::TestWithParam<FilterCase> {};

// Each write as the stream hands it on, however its lines are cut.
TEST_P(AllocationFailureFilterTest, PassesOnAllButLibx264sAllocationFailures) {
  const Passed passed = passed_on([](AllocationFailureFilter& filter) {
    for (const std::string& write : GetParam().writes) filter.take(write);
  });
  EXPECT_EQ(passed.bytes, GetParam().passed) << GetParam().what;
}

const std::string long_line = std::string(1500, 'x') + "\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, AllocationFailureFilterTest,
    ::testing::Values(FilterCase{"libx264's line, its tag and its text written apart",
                                 {"x264 [error]: ", "malloc of size 6698176 failed\n"},
                                 ""},
                      FilterCase{"two threads' lines, their tags side by side",
                                 {"x264 [error]: ", "x264 [error]: ", "malloc of size 1 failed\n",
                                  "malloc of size 2 failed\n"},
                                 ""},
                      FilterCase{"the program's line around libx264's",
                                 {"sundotte: a\n", "x264 [error]: ", "malloc of size 5 failed\n",
                                  "sundotte: out of memory\n"},
                                 "sundotte: a\nsundotte: out of memory\n"},
                      FilterCase{
                          "another line of libx264's",
                          {"x264 [error]: ", "malloc of size 5 bytes failed\n",
                           "x264 [error]: ", "invalid\n"},
                          "x264 [error]: malloc of size 5 bytes failed\nx264 [error]: invalid\n"},
                      FilterCase{"a line written in pieces",
                                 {"x2", "64 [warn", "ing]: slow\n"},
                                 "x264 [warning]: slow\n"},
                      FilterCase{"a line longer than is held", {long_line}, long_line},
                      FilterCase{"the start of a line that never ends",
                                 {"x264 [error]: malloc of"},
                                 "x264 [error]: malloc of"}));

}  // namespace
}  // namespace sundotte
