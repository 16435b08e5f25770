// The scene's drawing without its pauses (the title, the ghost and all eight frames) on
// the headless host, timed by the steady clock: a plain program, so that the native and
// the WebAssembly builds time the very same code. Prints one line a scene kind: the
// median and the fastest drawing in milliseconds, how many were timed, and the first,
// which is not among them.
//
//   scene_timing [SECONDS PER KIND]     (default 2)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "display/machine.hpp"
#include "frame/clear_all_pages.hpp"
#include "frame/show.hpp"
#include "host/capture/captures.hpp"
#include "host/headless/headless_host.hpp"
#include "scene/ghost.hpp"
#include "scene/set_up_scene.hpp"
#include "scene/title.hpp"

namespace {

using namespace sundotte;
using Clock = std::chrono::steady_clock;

// scene_kind as settled: 0 day, 1 night, 2 dawn.
double draw_scene_ms(i16 scene_kind) {
  Captures captures;
  HeadlessHost host(0, {}, captures);
  Machine machine(host, captures);
  Show show(machine);
  show.settings.scene_kind = scene_kind;
  const Clock::time_point start = Clock::now();
  show.machine.set_pages(0, 0);
  draw_title(show);
  clear_all_pages(show);
  draw_ghost(show);
  draw_frames(show);
  const Clock::time_point end = Clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
  const char* const names[] = {"day", "night", "dawn"};
  for (i16 kind : {i16{0}, i16{1}, i16{2}}) {
    // The first drawing, kept apart: it pays for the memory it touches and, in
    // WebAssembly, for compiling the code it runs for the first time.
    const double first_ms = draw_scene_ms(kind);
    std::vector<double> times;
    double spent_ms = 0;
    while (spent_ms < seconds * 1000 || times.size() < 5) {
      times.push_back(draw_scene_ms(kind));
      spent_ms += times.back();
    }
    std::sort(times.begin(), times.end());
    std::printf("%-5s median %.3f ms, fastest %.3f ms, %zu drawings, the first %.3f ms\n",
                names[kind], times[times.size() / 2], times.front(), times.size(), first_ms);
  }
  return 0;
}
