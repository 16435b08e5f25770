// The scene's drawing without its pauses: the title, then all eight frames, on an
// in-memory machine.
#include <benchmark/benchmark.h>

#include "../tests/support/test_port.hpp"
#include "display/machine.hpp"
#include "frame/clear_all_pages.hpp"
#include "frame/show.hpp"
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
    testing::TestPort port;
    Machine machine(port);
    Show show(machine);
    show.settings.scene_kind = static_cast<i16>(state.range(0));
    draw_scene(show);
    benchmark::DoNotOptimize(machine.display().pages.data());
  }
}
BENCHMARK(BM_SceneDrawing)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
