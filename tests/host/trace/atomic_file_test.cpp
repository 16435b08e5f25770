#include "host/trace/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "support/host_error_of.hpp"
#include "support/test_files.hpp"

namespace sundotte {
namespace {

namespace fs = std::filesystem;
using testing::contents;
using testing::host_error_of;

class AtomicFileTest : public ::testing::Test {
 protected:
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }

  const testing::TestFolder folder_{"atomic"};
  const fs::path dir_ = folder_.path();
};

TEST_F(AtomicFileTest, TheFileAppearsOnlyWhenCommitted) {
  fs::path path = dir_ / "t.txt";
  {
    AtomicFile file(path);
    file.write("0 mode graphics\n");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(entries(), 1u);  // the temporary, beside it
    file.commit();
  }
  EXPECT_EQ(contents(path), "0 mode graphics\n");
  EXPECT_EQ(entries(), 1u);
}

// A pipe (or a device such as /dev/stdout) is written into, and stays what it was:
// renaming a temporary over it would put a regular file in its place.
TEST_F(AtomicFileTest, APipeIsWrittenIntoAndStaysAPipe) {
  fs::path path = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = contents(path); });
  write_file_atomically(path, "0 mode graphics\n");
  reader.join();
  EXPECT_EQ(received, "0 mode graphics\n");
  EXPECT_TRUE(fs::is_fifo(path));
  EXPECT_EQ(entries(), 1u);  // no temporary beside it
}

TEST_F(AtomicFileTest, ReplacesAnEarlierFileWhole) {
  fs::path path = dir_ / "t.txt";
  write_file_atomically(path, "old and long\n");
  write_file_atomically(path, "new\n");
  EXPECT_EQ(contents(path), "new\n");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AWriterThatFailsLeavesNothing) {
  fs::path path = dir_ / "t.txt";
  std::string line = host_error_of([&] {
    AtomicFile file(path);
    file.write("half of it");
    host_error("the writer gave up");
  });
  EXPECT_EQ(line, "the writer gave up");
  EXPECT_EQ(entries(), 0u);
  {
    AtomicFile file(path);
    file.write("given up");
    file.discard();
  }
  EXPECT_EQ(entries(), 0u);
}

TEST_F(AtomicFileTest, AMissingFolderIsOneLineNamingTheFile) {
  fs::path path = dir_ / "missing" / "t.txt";
  std::string line = host_error_of([&] { write_file_atomically(path, "x"); });
  EXPECT_NE(line.find(path.string()), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_EQ(entries(), 0u);
}

TEST_F(AtomicFileTest, AnUnwritableFolderLeavesNothing) {
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(dir_.c_str(), W_OK) == 0) GTEST_SKIP() << "root may write anywhere";
  fs::path path = dir_ / "t.txt";
  std::string line = host_error_of([&] { write_file_atomically(path, "x"); });
  EXPECT_NE(line.find(path.string()), std::string::npos) << line;
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(entries(), 0u);
}

// A full disk, made by a file size limit: the write fails part way, or when the data
// is flushed at the end, and neither the file nor its temporary is left.
TEST_F(AtomicFileTest, AFullDiskLeavesNothing) {
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  auto saved_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  fs::path path = dir_ / "big.txt";
  std::string line = host_error_of([&] {
    AtomicFile file(path);
    for (int i = 0; i < 1000; ++i) file.write(std::string(100, 'x'));
    file.commit();
  });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, saved_handler);
  EXPECT_NE(line.find(path.string()), std::string::npos) << line;
  EXPECT_EQ(entries(), 0u);
}

TEST_F(AtomicFileTest, AFolderInPlaceOfTheFileIsAnError) {
  fs::create_directories(dir_ / "t.txt");
  std::string line = host_error_of([&] { write_file_atomically(dir_ / "t.txt", "x"); });
  EXPECT_NE(line.find("t.txt"), std::string::npos) << line;
  EXPECT_EQ(entries(), 1u);  // the folder alone
}

}  // namespace
}  // namespace sundotte
