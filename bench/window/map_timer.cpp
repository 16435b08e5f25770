// Times a program from its launch to the mapping of its first window on the X server in
// DISPLAY (a MapNotify of a child of the root window: run it on a server of its own with
// no window manager), then lets it end (or ends it with SIGTERM after HOLD seconds) and
// reads its peak memory and CPU. Prints "MAP_MS CLOSE_MS END_MS PEAK_KB CPU_S STATUS" on
// stdout: the times from the launch to the mapping, to the window's going from the screen
// (its UnmapNotify or DestroyNotify; the end when it stayed) and to the program's end, the
// status as the shell gives it.
//
//   map_timer HOLD_SECONDS PROGRAM [ARGS ...]
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: map_timer HOLD_SECONDS PROGRAM [ARGS ...]\n");
    return 2;
  }
  const double hold = std::atof(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "map_timer: no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  using Clock = std::chrono::steady_clock;
  const Clock::time_point launched = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[2], argv + 2);
    std::perror("map_timer: exec");
    _exit(127);
  }
  // The X connection is looked at every fifth of a millisecond, and the program too, in
  // case it ends without a window.
  int status = 0;
  rusage usage{};
  for (bool mapped = false; !mapped;) {
    while (!mapped && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      mapped = event.type == MapNotify;
    }
    if (!mapped && wait4(child, &status, WNOHANG, &usage) == child) {
      std::fprintf(stderr, "map_timer: %s ended without a window\n", argv[2]);
      return 1;
    }
    if (!mapped) usleep(200);
  }
  const double map_ms = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();

  // The program ends by itself, or at the hold's end.
  const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                        std::chrono::duration<double>(hold));
  std::optional<double> close_ms;
  const auto since_launch = [&] {
    return std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
  };
  while (wait4(child, &status, WNOHANG, &usage) == 0) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (!close_ms && (event.type == UnmapNotify || event.type == DestroyNotify)) {
        close_ms = since_launch();
      }
    }
    if (Clock::now() >= deadline) {
      kill(child, SIGTERM);
      wait4(child, &status, 0, &usage);
      break;
    }
    usleep(200);
  }
  const double end_ms = since_launch();
  const double cpu_s = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  const int shell_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::printf("%.2f %.2f %.2f %ld %.3f %d\n", map_ms, close_ms.value_or(end_ms), end_ms,
              usage.ru_maxrss, cpu_s, shell_status);
  XCloseDisplay(display);
  return 0;
}
