// The shown picture as a frame of the video: the recording's canvas (canvas_scaling), each canvas
// pixel doubled at 4:3 (1280 x 960, so that every 2 x 2 block of chroma lies inside one
// canvas pixel) and as it is at native size (640 x 400, where every graphics pixel is
// such a block already), in Y'CbCr 4:2:0 of BT.709 in studio range.
#pragma once

#include <cstdint>
#include <vector>

#include "display/picture.hpp"
#include "host/cli/host_options.hpp"
#include "host/recording/video_encoder.hpp"

namespace sundotte {

int video_width(RecordSize size);   // 1280, 640 native, 1600 sharp
int video_height(RecordSize size);  // 960, 400 native, 1200 sharp

struct YCbCr {
  std::uint8_t y = 0;
  std::uint8_t cb = 0;
  std::uint8_t cr = 0;
  friend bool operator==(const YCbCr&, const YCbCr&) = default;
};

// A colour as shown (6 bits a channel, as the page dumps show it in 8 bits) in BT.709,
// studio range: black is (16, 128, 128), white (235, 128, 128).
YCbCr video_colour(Rgb colour);

struct VideoPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> luma;             // width x height
  std::vector<std::uint8_t> blue_difference;  // width / 2 x height / 2
  std::vector<std::uint8_t> red_difference;

  VideoFrame frame() const { return {width, height, luma, blue_difference, red_difference}; }
};

// `picture` as a frame, written into `video` (whose buffers are kept from one frame to the
// next). Each chroma sample is the mean of its 2 x 2 block's: at 4:3 the block lies inside
// one pixel of the picture, natively too or (the text screen) shows only greys; on the
// sharp canvas a block may straddle the edge of two graphics pixels, five columns wide.
void make_video_picture(const ShownPicture& picture, RecordSize size, VideoPicture& video);

}  // namespace sundotte
