// Where the picture goes in the window: the largest rectangle of the shown aspect that
// fits, centred (the rest black), and the whole-number prescale with nearest pixels that
// the smooth scale to that rectangle starts from.
#pragma once

namespace sundotte {

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct PictureFit {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int prescale_x = 1;  // each source pixel becomes prescale_x x prescale_y texels
  int prescale_y = 1;
  friend bool operator==(const PictureFit&, const PictureFit&) = default;
};

// four_three: the picture fills a 4:3 rectangle, as a VGA monitor showed both the
// 320 x 200 and the 720 x 400 screen; otherwise its pixels are square.
PictureFit fit_picture(Size output, Size source, bool four_three);

// The window at `scale`: scale times 320 x 240 at 4:3, 320 x 200 with square pixels.
Size window_size(int scale, bool four_three);

// The largest scale whose window fits in `usable`; 1 at least.
int largest_scale(Size usable, bool four_three);

// The largest scale whose window takes at most nine tenths of `usable` each way; 1 at least.
int default_scale(Size usable, bool four_three);

}  // namespace sundotte
