#include "host/output/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/host_error_of.hpp"
#include "support/test_files.hpp"

namespace sundotte {
namespace {

namespace fs = std::filesystem;
using test::contents;
using test::host_error_of;

class AtomicFileTest : public ::testing::Test {
 protected:
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }

  const test::TestFolder folder_{"atomic"};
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

// A link is followed to the file it leads to, however many links and wherever they
// point: that file is replaced whole, beside it, and every link stays a link.
TEST_F(AtomicFileTest, ALinkStaysALinkAndTheFileItLeadsToIsWritten) {
  fs::create_directories(dir_ / "elsewhere");
  write_file_atomically(dir_ / "elsewhere" / "real.txt", "old\n");
  fs::create_symlink("real.txt", dir_ / "elsewhere" / "relative");
  fs::create_symlink(dir_ / "elsewhere" / "relative", dir_ / "absolute");
  fs::create_symlink("absolute", dir_ / "t.txt");
  write_file_atomically(dir_ / "t.txt", "new\n");
  EXPECT_EQ(contents(dir_ / "elsewhere" / "real.txt"), "new\n");
  for (const fs::path& link :
       {dir_ / "t.txt", dir_ / "absolute", dir_ / "elsewhere" / "relative"}) {
    EXPECT_TRUE(fs::is_symlink(link)) << link;
  }
  EXPECT_EQ(entries(), 3u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "elsewhere"), {}), 2);
}

TEST_F(AtomicFileTest, ALinkThatLeadsNowhereOrInALoopIsRefused) {
  fs::create_symlink("nowhere.txt", dir_ / "dangling");
  fs::create_symlink("loop-b", dir_ / "loop-a");
  fs::create_symlink("loop-a", dir_ / "loop-b");
  fs::create_symlink(".", dir_ / "here");
  const std::vector<std::pair<fs::path, std::string>> cases = {
      {dir_ / "dangling", "the link leads to " + (dir_ / "nowhere.txt").string()},
      {dir_ / "loop-a", "Too many levels of symbolic links"},
      {dir_ / "here", "Is a directory"},
  };
  for (const auto& [link, why] : cases) {
    const fs::path& path = link;
    const std::string line = host_error_of([&path] { AtomicFile file(path); });
    EXPECT_NE(line.find(path.string()), std::string::npos) << line;
    EXPECT_NE(line.find(why), std::string::npos) << line;
  }
  EXPECT_EQ(entries(), 4u);  // the links alone
  EXPECT_FALSE(fs::exists(dir_ / "nowhere.txt"));
}

// In a folder that everyone may write in and only owners delete from (/tmp), another
// user's link would turn the output onto any file this user may write: it is followed
// only where it belongs to the user or to the folder's owner, or the folder is not such
// a one. The links are given to `nobody` (root alone may do that).
TEST_F(AtomicFileTest, AnotherUsersLinkInASharedFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give links to another user";
  constexpr uid_t nobody = 65534;
  struct Case {
    const char* what;
    mode_t folder_mode;
    uid_t folder_owner;
    uid_t link_owner;
    bool followed;
  };
  const Case cases[] = {
      {"another user's link in a shared folder", 01777, 0, nobody, false},
      {"the folder owner's link", 01777, nobody, nobody, true},
      {"the user's own link", 01777, 0, 0, true},
      {"a folder that is not sticky", 0777, 0, nobody, true},
      {"a sticky folder only its owner writes in", 01755, 0, nobody, true},
  };
  const fs::path target = dir_ / "config";
  for (const Case& c : cases) {
    write_file_atomically(target, "kept\n");
    const fs::path shared = dir_ / "shared";
    fs::remove_all(shared);
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), c.folder_mode), 0);
    ASSERT_EQ(::chown(shared.c_str(), c.folder_owner, 0), 0);
    fs::create_symlink(target, shared / "trace.txt");
    ASSERT_EQ(::lchown((shared / "trace.txt").c_str(), c.link_owner, 0), 0);
    const std::string line =
        host_error_of([&] { write_file_atomically(shared / "trace.txt", "written\n"); });
    EXPECT_EQ(contents(target), c.followed ? "written\n" : "kept\n") << c.what;
    if (c.followed) {
      EXPECT_EQ(line, "") << c.what;
    } else {
      EXPECT_EQ(line, "cannot write " + (shared / "trace.txt").string() + ": the link " +
                          (shared / "trace.txt").string() +
                          " belongs to another user, in the shared folder " + shared.string() +
                          ": not followed")
          << c.what;
    }
    EXPECT_TRUE(fs::is_symlink(shared / "trace.txt")) << c.what;
  }
}

// /dev/fd/N and /proc/self/fd/N are the descriptors the program holds, written into as
// they are; one open only for reading is refused.
TEST_F(AtomicFileTest, TheProgramsOwnDescriptorsAreWrittenInto) {
  for (const std::string folder : {"/dev/fd/", "/proc/self/fd/"}) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    write_file_atomically(folder + std::to_string(ends[1]), "1 dac 1 40 40 40\n");
    ::close(ends[1]);
    char buffer[64] = {};
    const ssize_t length = ::read(ends[0], buffer, sizeof buffer);
    ::close(ends[0]);
    EXPECT_EQ(std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0),
              "1 dac 1 40 40 40\n")
        << folder;
  }
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string reading = "/dev/fd/" + std::to_string(ends[0]);
  const std::string line = host_error_of([&] { write_file_atomically(reading, "x"); });
  EXPECT_NE(line.find(reading), std::string::npos) << line;
  ::close(ends[0]);
  ::close(ends[1]);
}

// A socket is connected to and written into.
TEST_F(AtomicFileTest, ASocketIsWrittenInto) {
  const fs::path path = dir_ / "socket";
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.native().size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.native().size() + 1);
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listening, 1), 0);
  std::string received;
  std::thread reader([&] {
    const int connection = ::accept(listening, nullptr, nullptr);
    char buffer[256];
    for (ssize_t length; (length = ::read(connection, buffer, sizeof buffer)) > 0;) {
      received.append(buffer, static_cast<std::size_t>(length));
    }
    ::close(connection);
  });
  write_file_atomically(path, "0 mode graphics\n");
  reader.join();
  ::close(listening);
  EXPECT_EQ(received, "0 mode graphics\n");
  EXPECT_EQ(entries(), 1u);  // the socket alone
}

// A name longer than the folder takes: the temporary, whose name is cut to fit, is made
// and written; the renaming fails, and takes the temporary with it.
TEST_F(AtomicFileTest, ANameTooLongFailsAtTheRenameAndLeavesNothing) {
  const auto longest = static_cast<std::size_t>(::pathconf(dir_.c_str(), _PC_NAME_MAX));
  const fs::path path = dir_ / std::string(longest + 1, 'n');
  AtomicFile file(path);
  file.write("whole\n");
  const std::string line = host_error_of([&] { file.commit(); });
  EXPECT_NE(line.find(path.string()), std::string::npos) << line;
  EXPECT_NE(line.find(std::strerror(ENAMETOOLONG)), std::string::npos) << line;
  EXPECT_EQ(entries(), 0u);
}

// The temporary's name is cut to what the folder takes: any name the file system takes
// can be written.
TEST_F(AtomicFileTest, NamesOfAnyLengthTheFileSystemTakes) {
  const long longest = ::pathconf(dir_.c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 20);
  for (const std::size_t length :
       {std::size_t{1}, static_cast<std::size_t>(longest) - 8, static_cast<std::size_t>(longest)}) {
    const fs::path path = dir_ / std::string(length, 'n');
    write_file_atomically(path, "whole\n");
    EXPECT_EQ(contents(path), "whole\n") << length;
    fs::remove(path);
  }
  EXPECT_EQ(entries(), 0u);
}

}  // namespace
}  // namespace sundotte
