// Reading a recorded GIF back with giflib, frame by frame, and composing the frames onto
// the canvas as a viewer does, so that tests compare what a viewer would show.
#pragma once

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/picture.hpp"
#include "host/recording/canvas_scaling.hpp"
#include "support/png_reading.hpp"

namespace sundotte::test {

using CanvasRgb = std::vector<std::uint32_t>;  // 0xRRGGBB a pixel, row by row
inline constexpr std::uint32_t never_painted = 0xFF000000;

struct GifFrameRead {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int delay_cs = 0;
  int disposal = 0;
  int transparent = -1;
  int colour_count = 0;  // entries of the frame's own table; 0: none
  CanvasRgb canvas;      // the whole canvas once this frame is drawn, where kept
};

// What a reading keeps of each frame's canvas, and who looks at each as it is drawn.
struct GifReadOptions {
  std::function<bool(std::size_t frame)> keep_canvas;  // none given: every one
  // The canvas before the frame and after it.
  std::function<void(std::size_t frame, const GifFrameRead&, const CanvasRgb& before,
                     const CanvasRgb& after)>
      watch;
};

struct GifRead {
  int width = 0;
  int height = 0;
  bool global_colours = false;
  std::optional<int> loop_count;  // the NETSCAPE2.0 loop count, when there is one
  std::vector<GifFrameRead> frames;

  int delays_before_last() const {
    int sum = 0;
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) sum += frames[i].delay_cs;
    return sum;
  }
};

struct GifBytesReader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
  static int read(GifFileType* gif, GifByteType* into, int length) {
    auto* self = static_cast<GifBytesReader*>(gif->UserData);
    const std::size_t n = std::min<std::size_t>(length, self->bytes->size() - self->at);
    std::memcpy(into, self->bytes->data() + self->at, n);
    self->at += n;
    return static_cast<int>(n);
  }
};

inline GifRead read_gif(const std::vector<std::uint8_t>& bytes,
                        const GifReadOptions& options = {}) {
  int error = 0;
  GifBytesReader reader{&bytes};
  GifFileType* gif = DGifOpen(&reader, GifBytesReader::read, &error);
  if (!gif) throw std::runtime_error("not a GIF");
  std::unique_ptr<GifFileType, void (*)(GifFileType*)> closer(gif, [](GifFileType* g) {
    int e = 0;
    DGifCloseFile(g, &e);
  });
  if (DGifSlurp(gif) != GIF_OK) throw std::runtime_error("cannot decode the GIF");

  GifRead read;
  read.width = gif->SWidth;
  read.height = gif->SHeight;
  read.global_colours = gif->SColorMap != nullptr;
  CanvasRgb canvas(static_cast<std::size_t>(read.width) * read.height, never_painted);
  CanvasRgb before;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
        const ExtensionBlock& data = image.ExtensionBlocks[e + 1];
        read.loop_count = data.Bytes[1] | data.Bytes[2] << 8;
      }
    }
    GifFrameRead frame;
    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, i, &control);
    frame.delay_cs = control.DelayTime;
    frame.disposal = control.DisposalMode;
    frame.transparent = control.TransparentColor;
    const GifImageDesc& desc = image.ImageDesc;
    frame.left = desc.Left;
    frame.top = desc.Top;
    frame.width = desc.Width;
    frame.height = desc.Height;
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    frame.colour_count = desc.ColorMap ? desc.ColorMap->ColorCount : 0;
    if (!map) throw std::runtime_error("a frame without colours");
    if (options.watch) before = canvas;
    for (int y = 0; y < desc.Height; ++y) {
      for (int x = 0; x < desc.Width; ++x) {
        const int index = image.RasterBits[y * desc.Width + x];
        if (index == frame.transparent) continue;
        if (index >= map->ColorCount) throw std::runtime_error("a colour outside the table");
        const GifColorType c = map->Colors[index];
        canvas[(desc.Top + y) * read.width + desc.Left + x] = c.Red << 16 | c.Green << 8 | c.Blue;
      }
    }
    if (options.watch) options.watch(read.frames.size(), frame, before, canvas);
    if (!options.keep_canvas || options.keep_canvas(read.frames.size())) frame.canvas = canvas;
    read.frames.push_back(std::move(frame));
  }
  return read;
}

inline GifRead read_gif(const std::filesystem::path& path, const GifReadOptions& options = {}) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return read_gif(bytes, options);
}

// The tick each frame begins at, from the delays before it: each sum of delays is the
// time of one tick rounded to hundredths, far closer to it than to any other tick.
inline std::vector<std::uint32_t> gif_frame_ticks(const GifRead& gif) {
  std::vector<std::uint32_t> ticks;
  int sum_cs = 0;
  for (const auto& frame : gif.frames) {
    ticks.push_back(static_cast<std::uint32_t>(std::lround(sum_cs * 1193182.0 / 6553600.0)));
    sum_cs += frame.delay_cs;
  }
  return ticks;
}

// The frame on screen at the end of tick `tick`, of frames that begin at `ticks`.
inline std::size_t frame_at(const std::vector<std::uint32_t>& ticks, std::uint32_t tick) {
  std::size_t frame = 0;
  while (frame + 1 < ticks.size() && ticks[frame + 1] <= tick) ++frame;
  return frame;
}

// The picture as the recording should show it on the canvas.
inline CanvasRgb expected_canvas(const ShownPicture& picture, RecordSize size) {
  const std::vector<std::uint8_t> attributes = scale_for_recording(picture, size);
  CanvasRgb canvas;
  canvas.reserve(attributes.size());
  for (const std::uint8_t a : attributes) {
    const Rgb c = picture.palette[a];
    canvas.push_back(std::uint32_t{to_8bit(c.r)} << 16 | to_8bit(c.g) << 8 | to_8bit(c.b));
  }
  return canvas;
}

// A --screenshot or page dump as the recording should show it: the indexed PNG's pixels
// laid out on the canvas in the PNG's own (8-bit) colours.
inline CanvasRgb expected_canvas_of_png(const std::filesystem::path& path, RecordSize size) {
  const IndexedPicture png = read_indexed_png(path);
  ShownPicture picture;
  picture.width = png.width;
  picture.height = png.height;
  picture.text_screen = picture.width == 720;
  picture.pixels = png.pixels;
  CanvasRgb canvas;
  for (const std::uint8_t index : scale_for_recording(picture, size)) {
    const PaletteColour& c = png.palette.at(index);
    canvas.push_back(std::uint32_t{c.red} << 16 | c.green << 8 | c.blue);
  }
  return canvas;
}

}  // namespace sundotte::test
