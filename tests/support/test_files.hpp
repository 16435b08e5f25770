// Files for the tests that write them: a folder of the running test's own, and a file's
// contents read whole.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace sundotte::test {

// A folder below the system's temporary one, named after what it is for, the process and
// the running test, so that test programs run side by side never share one. It is made
// empty, and goes with all it holds when the test ends.
class TestFolder {
 public:
  explicit TestFolder(std::string_view purpose)
      : path_(std::filesystem::temp_directory_path() / folder_name(purpose)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ignored;
    // A test may have taken the owner's rights away to see a write fail.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  static std::string folder_name(std::string_view purpose) {
    std::string name = "sundotte-" + std::string(purpose) + "-" + std::to_string(::getpid());
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
      name += '-';
      name += test->name();
    }
    std::replace(name.begin(), name.end(), '/', '-');  // a parameterised test's "name/param"
    return name;
  }

  std::filesystem::path path_;
};

// The file's bytes; empty when it cannot be read.
inline std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sundotte::test
