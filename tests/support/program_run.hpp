// The program run as a process, as a user runs it: in a folder of its own, standard
// input from /dev/null, standard output and error into files.
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sundotte::test {

// Runs SUNDOTTE_BINARY with `args` in `dir`; `while_running` (if given) is called with its
// process id. Gives its exit status, or 1000 + the number of the signal that ended it.
inline int run_program(const std::vector<std::string>& args, const std::filesystem::path& dir,
                       const std::filesystem::path& out, const std::filesystem::path& err,
                       const std::function<void(pid_t)>& while_running = {}) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(SUNDOTTE_BINARY)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const int in_fd = ::open("/dev/null", O_RDONLY);
    const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in_fd < 0 || out_fd < 0 || err_fd < 0 || ::chdir(dir.c_str()) != 0) ::_exit(126);
    ::dup2(in_fd, 0);
    ::dup2(out_fd, 1);
    ::dup2(err_fd, 2);
    ::execv(SUNDOTTE_BINARY, argv.data());
    ::_exit(127);
  }
  if (while_running) while_running(pid);
  int wait_status = 0;
  ::waitpid(pid, &wait_status, 0);
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 1000 + WTERMSIG(wait_status);
}

}  // namespace sundotte::test
