// The scene's drawing without its pauses: the title, then all eight frames, on the
// headless host with nothing recording, as `sundotte --headless` draws it.
#include <benchmark/benchmark.h>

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

// The drawing steps of the set-up in their order, for a settled scene kind.
void draw_scene(Show& show) {
  show.machine.set_pages(0, 0);
  draw_title(show);
  clear_all_pages(show);
  draw_ghost(show);
  draw_frames(show);
}

void BM_SceneDrawing(benchmark::State& state) {
  for (auto _ : state) {
    Captures captures;
    HeadlessHost host(0, {}, captures);
    Machine machine(host, captures);
    Show show(machine);
    show.settings.scene_kind = static_cast<i16>(state.range(0));
    draw_scene(show);
    benchmark::DoNotOptimize(machine.display().pages.data());
  }
}
BENCHMARK(BM_SceneDrawing)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
