// The GIF encoder on frames like the animation's: a still sky above, noisy grass below
// that changes from frame to frame, at both recording sizes.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "host/recording/gif_writer.hpp"

namespace sundotte {
namespace {

// Builds a fixed set of pictures and times their recording through GifWriter. The constant seed
// gives the same pixels on each call, so both sizes encode identical input. The pictures are made
// before the timed loop, and each iteration encodes them with a new writer whose output is only
// counted.
std::vector<ShownPicture> lawn_frames(int count) {
  std::mt19937 random(3);
  ShownPicture picture;
  picture.width = screen_width;
  picture.height = screen_height;
  picture.pixels.assign(page_pixels, 11);
  for (int a = 0; a < 8; ++a) {
    picture.palette[a] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(a * 7),
                          static_cast<std::uint8_t>(a)};
  }
  picture.palette[11] = {21, 63, 63};
  std::vector<ShownPicture> frames;
  for (int k = 0; k < count; ++k) {
    for (int y = 80; y < screen_height; ++y) {
      for (int x = 0; x < screen_width; ++x) {
        // The picture carries over between frames, so about two thirds of the grass stays as it
        // was; in the first frame that part is still 11.
        if (random() % 3 == 0) picture.pixels[y * screen_width + x] = random() % 8;
      }
    }
    frames.push_back(picture);
  }
  return frames;
}

void BM_RecordLawnFrames(benchmark::State& state) {
  const auto size = state.range(0) == 0 ? RecordSize::four_three : RecordSize::native;
  const std::vector<ShownPicture> frames = lawn_frames(8);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Starts again for each recording, so the counter reports one recording's size, not a sum over
    // iterations.
    bytes = 0;
    GifWriter writer(size, GifLooping::forever,
                     [&bytes](std::span<const std::uint8_t> b) { bytes += b.size(); });
    for (std::uint32_t k = 0; k < frames.size(); ++k) writer.show(k, frames[k]);
    // Eight frames are shown at 0 to 7, so the end is 8.
    writer.finish_at(static_cast<std::uint32_t>(frames.size()));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecordLawnFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sundotte
