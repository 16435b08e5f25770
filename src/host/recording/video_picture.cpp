#include "host/recording/video_picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "host/recording/canvas_scaling.hpp"

namespace sundotte {

namespace {

// Video pixels a canvas pixel is wide and high: at 4:3 two, so that every 2 x 2 block of
// chroma lies inside one; the native and sharp canvases are the video as they are.
int canvas_pixel_size(RecordSize size) {
  return size == RecordSize::four_three ? 2 : 1;
}

std::uint8_t rounded(double value) {
  return static_cast<std::uint8_t>(std::lround(value));
}

}  // namespace

int video_width(RecordSize size) {
  return recording_canvas_width(size) * canvas_pixel_size(size);
}

int video_height(RecordSize size) {
  return recording_canvas_height(size) * canvas_pixel_size(size);
}

YCbCr video_colour(Rgb colour) {
  constexpr double kr = 0.2126;
  constexpr double kb = 0.0722;
  const double r = to_8bit(colour.r) / 255.0;
  const double g = to_8bit(colour.g) / 255.0;
  const double b = to_8bit(colour.b) / 255.0;
  const double y = kr * r + (1 - kr - kb) * g + kb * b;
  return {rounded(16 + 219 * y), rounded(128 + 224 * (b - y) / (2 * (1 - kb))),
          rounded(128 + 224 * (r - y) / (2 * (1 - kr)))};
}

void make_video_picture(const ShownPicture& picture, RecordSize size, VideoPicture& video) {
  std::array<YCbCr, 16> colours;
  for (std::size_t a = 0; a < colours.size(); ++a) colours[a] = video_colour(picture.palette[a]);
  const std::vector<std::uint8_t> canvas = scale_for_recording(picture, size);
  const int k = canvas_pixel_size(size);
  const int canvas_width = recording_canvas_width(size);
  video.width = video_width(size);
  video.height = video_height(size);
  video.luma.resize(static_cast<std::size_t>(video.width) * video.height);
  const std::size_t chroma_width = video.width / 2;
  video.blue_difference.resize(chroma_width * (video.height / 2));
  video.red_difference.resize(video.blue_difference.size());
  for (int y = 0; y < video.height; ++y) {
    std::uint8_t* row = video.luma.data() + static_cast<std::size_t>(y) * video.width;
    if (y % k != 0) {
      std::memcpy(row, row - video.width, video.width);  // the canvas row once more
      continue;
    }
    const std::uint8_t* source = canvas.data() + static_cast<std::size_t>(y / k) * canvas_width;
    for (int x = 0; x < canvas_width; ++x) {
      row = std::fill_n(row, k, colours[source[x]].y);
    }
  }
  // Each block's chroma is the mean of its four pixels': at 4:3 and natively they are one
  // colour, on the sharp canvas a block may hold the edge of two pixels.
  std::uint8_t* cb = video.blue_difference.data();
  std::uint8_t* cr = video.red_difference.data();
  for (int y = 0; y < video.height; y += 2) {
    const std::uint8_t* top = canvas.data() + static_cast<std::size_t>(y / k) * canvas_width;
    const std::uint8_t* bottom =
        canvas.data() + static_cast<std::size_t>((y + 1) / k) * canvas_width;
    for (int x = 0; x < video.width; x += 2) {
      const int left = x / k;
      const int right = (x + 1) / k;
      const std::array<const YCbCr*, 4> block{&colours[top[left]], &colours[top[right]],
                                              &colours[bottom[left]], &colours[bottom[right]]};
      int blue = 0;
      int red = 0;
      for (const YCbCr* colour : block) {
        blue += colour->cb;
        red += colour->cr;
      }
      *cb++ = static_cast<std::uint8_t>((blue + 2) / 4);
      *cr++ = static_cast<std::uint8_t>((red + 2) / 4);
    }
  }
}

}  // namespace sundotte
