// Whole headless runs of the program from a shell, in a folder of the test's own, for the
// tests that read back what a run recorded.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_files.hpp"

namespace sundotte::test {

struct Finished {
  int status = -1;
  std::string errors;  // what it wrote on stderr
};

class RecordingRunTest : public ::testing::Test {
 protected:
  explicit RecordingRunTest(std::string_view purpose) : folder_(purpose), dir(folder_.path()) {}

  // The program with these arguments, from a shell (`prefix` runs first, in that shell);
  // another copy of the program when `binary` is given.
  Finished run(const std::string& arguments, const std::string& prefix = "",
               const std::filesystem::path& binary = SUNDOTTE_BINARY) const {
    const std::filesystem::path errors = dir / "stderr.txt";
    const std::string command = prefix + "'" + binary.string() + "' --headless --clock=12:00:00 " +
                                arguments + " >/dev/null 2>'" + errors.string() + "'";
    const int status = std::system(("bash -c \"" + command + "\"").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents(errors)};
  }

  // A file of the folder, quoted for the shell.
  std::string at(const std::string& name) const { return "'" + (dir / name).string() + "'"; }

  // The tick of the last line of the trace `name`, "T exit S".
  std::uint32_t exit_tick(const std::string& name = "trace.txt") const {
    std::ifstream in(dir / name);
    std::string line;
    std::string last;
    while (std::getline(in, line)) last = line;
    EXPECT_NE(last.find(" exit "), std::string::npos) << last;
    return static_cast<std::uint32_t>(std::stoul(last));
  }

  // What the runs left in the folder, stderr aside.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().filename() != "stderr.txt") names.push_back(entry.path().filename());
    }
    return names;
  }

 private:
  const TestFolder folder_;

 protected:
  const std::filesystem::path dir;
};

}  // namespace sundotte::test
