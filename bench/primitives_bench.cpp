// The drawing primitives the scene spends its set-up time in: the short lines of the
// grass blades, filled boxes, and a flood fill of a whole page.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "display/display_state.hpp"
#include "display/flood_fill.hpp"
#include "display/line.hpp"
#include "display/pattern_fill.hpp"

namespace sundotte {
namespace {

DisplayState graphics_display() {
  DisplayState display;
  display.mode = ScreenMode::graphics;
  return display;
}

// A blade: from a point on its row up to a tip leaning a few pixels, as the lawn draws
// them (about 4 to 14 pixels long), some of them crossing the right edge of the screen.
void BM_GrassBlades(benchmark::State& state) {
  DisplayState display = graphics_display();
  int i = 0;
  for (auto _ : state) {
    const int x = (i * 37) % 335;
    const int y = 100 + (i * 13) % 100;
    const float lean = static_cast<float>((i * 7) % 9) * 0.5f - 2.0f;
    const float height = 4.0f + static_cast<float>(i % 11);
    draw_line(display, at(static_cast<i16>(x), static_cast<i16>(y)),
              at_reals(static_cast<float>(x) + lean, static_cast<float>(y) - height),
              static_cast<i16>(i % 8), solid_style, LineKind::line);
    ++i;
  }
  benchmark::DoNotOptimize(display.active().pixels.data());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GrassBlades);

void BM_FilledBox(benchmark::State& state) {
  DisplayState display = graphics_display();
  const auto side = static_cast<i16>(state.range(0));
  for (auto _ : state) {
    draw_line(display, at(10, 10),
              at(static_cast<i16>(10 + side - 1), static_cast<i16>(10 + side - 1)), 5, solid_style,
              LineKind::filled_box);
    benchmark::DoNotOptimize(display.active().pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_FilledBox)->Arg(8)->Arg(40)->Arg(200);

// The whole empty page, fill and border different, then the same (as most of the
// program's fills): every page is repainted from scratch each time.
void BM_FloodFillPage(benchmark::State& state) {
  const bool fill_is_border = state.range(0) != 0;
  DisplayState display = graphics_display();
  std::uint8_t fill = 1;
  for (auto _ : state) {
    state.PauseTiming();
    display.active().pixels.fill(0);
    state.ResumeTiming();
    flood_fill(display, at(160, 100), fill, static_cast<i16>(fill_is_border ? fill : 8));
    benchmark::DoNotOptimize(display.active().pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * screen_width * screen_height);
}
BENCHMARK(BM_FloodFillPage)->Arg(0)->Arg(1);

// A page strewn with border pixels (15 in a hundred): many short stretches and pockets.
void BM_FloodFillRaggedPage(benchmark::State& state) {
  DisplayState display = graphics_display();
  Page ragged{};
  std::uint32_t s = 7;
  for (auto& pixel : ragged.pixels) {
    s = s * 1664525u + 1013904223u;
    pixel = (s >> 16) % 100 < 15 ? 8 : 0;
  }
  ragged.at(160, 100) = 0;
  for (auto _ : state) {
    state.PauseTiming();
    display.active() = ragged;
    state.ResumeTiming();
    flood_fill(display, at(160, 100), 3, 8);
    benchmark::DoNotOptimize(display.active().pixels.data());
  }
}
BENCHMARK(BM_FloodFillRaggedPage);

void BM_PatternFillPage(benchmark::State& state) {
  DisplayState display = graphics_display();
  const char tile[] = {0, 0, 0, static_cast<char>(170), 0, 0, 0, 85};
  for (auto _ : state) {
    state.PauseTiming();
    display.active().pixels.fill(0);
    state.ResumeTiming();
    pattern_fill(display, at(160, 100), std::string_view(tile, sizeof tile), 7, std::nullopt);
    benchmark::DoNotOptimize(display.active().pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * screen_width * screen_height);
}
BENCHMARK(BM_PatternFillPage);

}  // namespace
}  // namespace sundotte
