// Times a program from its launch to the mapping of its first window on the X server in
// DISPLAY (a MapNotify of a child of the root window: run it on a server of its own with
// no window manager), then lets it end (or ends it with SIGTERM after HOLD seconds) and
// reads its peak memory. Prints "MAP_MS PEAK_KB" on stdout.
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
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != MapNotify);
  const double map_ms = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();

  // The program ends by itself, or at the hold's end.
  int status = 0;
  const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                        std::chrono::duration<double>(hold));
  rusage usage{};
  while (wait4(child, &status, WNOHANG, &usage) == 0) {
    if (Clock::now() >= deadline) {
      kill(child, SIGTERM);
      wait4(child, &status, 0, &usage);
      break;
    }
    usleep(2000);
  }
  std::printf("%.2f %ld\n", map_ms, usage.ru_maxrss);
  XCloseDisplay(display);
  return 0;
}
