#include "host/output/atomic_file_set.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/host_error_of.hpp"
#include "support/test_files.hpp"

namespace sundotte {
namespace {

namespace fs = std::filesystem;
using test::contents;

class AtomicFileSetTest : public ::testing::Test {
 protected:
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      found.insert(entry.path().filename().string());
    }
    return found;
  }

  // The host error's line, or "" when there was none.
  static std::string failure_of(const std::vector<FileContents>& files) {
    return test::host_error_of([&files] { write_files_atomically(files); });
  }

  const test::TestFolder folder_{"file-set"};
  const fs::path dir_ = folder_.path();
};

TEST_F(AtomicFileSetTest, AllFilesAppearWhole) {
  EXPECT_EQ(failure_of({{dir_ / "page0.png", "zero"}, {dir_ / "page1.png", "one"}}), "");
  EXPECT_EQ(names(), (std::set<std::string>{"page0.png", "page1.png"}));
  EXPECT_EQ(contents(dir_ / "page1.png"), "one");
}

// A file that cannot be made, or whose renaming fails, takes the whole set with it:
// the temporaries of the others and the files renamed before it.
TEST_F(AtomicFileSetTest, AFailureLeavesNoneOfTheFiles) {
  fs::create_directories(dir_ / "folder.png");
  const auto longest = static_cast<std::size_t>(::pathconf(dir_.c_str(), _PC_NAME_MAX));
  struct Case {
    const char* what;
    fs::path failing;
  };
  const std::vector<Case> cases = {
      {"a missing folder", dir_ / "missing" / "c.png"},
      {"a folder in place of the file", dir_ / "folder.png"},
      // Made under a shorter temporary name, it fails only when renamed, after a.png and
      // b.png were.
      {"a name longer than the folder takes", dir_ / std::string(longest + 1, 'c')},
  };
  for (const Case& c : cases) {
    const std::string line =
        failure_of({{dir_ / "a.png", "a"}, {dir_ / "b.png", "b"}, {c.failing, "c"}});
    EXPECT_NE(line.find(c.failing.string()), std::string::npos) << c.what << ": " << line;
    EXPECT_EQ(names(), std::set<std::string>{"folder.png"}) << c.what;
  }
}

}  // namespace
}  // namespace sundotte
