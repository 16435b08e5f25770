#include "host/recording/video_picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "host/recording/canvas_scaling.hpp"

namespace sundotte {

namespace {

// Video pixels a canvas pixel is wide and high.
int canvas_pixel_size(RecordSize size) {
  return size == RecordSize::four_three ? 2 : 1;
}

std::uint8_t rounded(double value) {
  return static_cast<std::uint8_t>(std::lround(value));
}

}  // namespace

int video_width(RecordSize size) {
  return recording_canvas_width * canvas_pixel_size(size);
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
    const std::uint8_t* source =
        canvas.data() + static_cast<std::size_t>(y / k) * recording_canvas_width;
    for (int x = 0; x < recording_canvas_width; ++x) {
      row = std::fill_n(row, k, colours[source[x]].y);
    }
  }
  // The top left canvas pixel of each block: at 4:3 every canvas pixel, natively every other.
  const int step = 2 / k;
  std::uint8_t* cb = video.blue_difference.data();
  std::uint8_t* cr = video.red_difference.data();
  for (int y = 0; y < recording_canvas_height(size); y += step) {
    const std::uint8_t* source =
        canvas.data() + static_cast<std::size_t>(y) * recording_canvas_width;
    for (int x = 0; x < recording_canvas_width; x += step) {
      const YCbCr& colour = colours[source[x]];
      *cb++ = colour.cb;
      *cr++ = colour.cr;
    }
  }
}

}  // namespace sundotte
