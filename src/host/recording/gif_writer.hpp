// The GIF encoder of the recordings, on giflib. Every frame carries its own exact colour
// table (a picture never shows more than 16 colours, so nothing is approximated) and
// stores only the box of the canvas that changed since the frame before. Inside the box
// the unchanged pixels are transparent, or keep their colour where that compresses
// better; the pixels are compressed here (gif_lzw) and giflib writes the file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "display/picture.hpp"
#include "host/cli/host_options.hpp"
#include "host/recording/canvas_changes.hpp"

struct GifFileType;

namespace sundotte {

enum class GifLooping { once, forever };

// Hundredths from one tick to a later one (ticks since program start), each tick time
// rounded on its own so that the delays of a recording add up without drift.
std::uint32_t gif_delay_cs(std::uint32_t from_tick, std::uint32_t to_tick);

class GifWriter {
 public:
  // Receives the file's bytes in order; it throws a host error when it cannot take them.
  using Output = std::function<void(std::span<const std::uint8_t>)>;

  GifWriter(RecordSize size, GifLooping looping, Output output);
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  // The picture shown from `tick` on (ticks since program start, never decreasing). A
  // picture that looks like the one before it adds no frame; one at the same tick as the
  // one before takes its place.
  void show(std::uint32_t tick, const ShownPicture& picture);

  // Frames so far, the one still waiting for its delay included.
  int frame_count() const { return written_ + (pending_ ? 1 : 0); }

  // Ends the file, the last picture shown for last_delay_cs. Nothing may follow.
  void finish(std::uint32_t last_delay_cs);
  // Ends the file, the last picture shown until `end_tick`: a loop's length.
  void finish_at(std::uint32_t end_tick);

 private:
  struct Image;

  // A frame waits for the next one to know its delay.
  struct Pending {
    ShownPicture picture;
    std::uint32_t tick = 0;
    CanvasBox box;  // what it changes on the canvas of the frame before; whole for the first
  };

  void put_frame(const Pending& frame, std::uint32_t delay_cs);
  Image opaque_image(const ShownPicture& picture, const CanvasBox& box) const;
  Image image_over_last(const ShownPicture& picture, const CanvasBox& box) const;
  static void compress(Image& image);
  void put_image(const Image& image, const CanvasBox& box, std::uint16_t delay_cs);
  void put_graphics_control(std::uint16_t delay_cs, int transparent);
  void put_pause(std::uint16_t delay_cs);
  // A giflib call that failed is a host error, or std::bad_alloc when memory ran out.
  void check(int giflib_result) const;
  [[noreturn]] void fail(int giflib_error) const;
  // giflib's output function: the bytes go into waiting_.
  static int take_bytes(GifFileType* gif, const unsigned char* data, int length);
  void flush();

  struct Close {
    void operator()(GifFileType* gif) const;
  };
  using Handle = std::unique_ptr<GifFileType, Close>;

  RecordingCanvas canvas_;
  Output output_;
  // Written by giflib, not yet passed on. Memory that ran out while taking them cannot
  // be thrown through giflib: it is noted, and thrown once giflib has returned.
  struct Written {
    std::vector<std::uint8_t> bytes;
    bool out_of_memory = false;
  };
  Written waiting_;
  Handle gif_;
  std::optional<Pending> pending_;
  std::optional<ShownPicture> last_;  // the picture of the last frame written
  int written_ = 0;
};

}  // namespace sundotte
