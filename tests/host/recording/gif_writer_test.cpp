#include "host/recording/gif_writer.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "display/program_exit.hpp"
#include "host/recording/last_picture.hpp"
#include "support/gif_reading.hpp"

namespace sundotte {
namespace {

using test::expected_canvas;
using test::GifRead;
using test::read_gif;

constexpr std::array<Rgb, 16> graphics_colours = {{{0, 0, 0},
                                                   {0, 0, 42},
                                                   {0, 42, 0},
                                                   {0, 42, 42},
                                                   {42, 0, 0},
                                                   {42, 0, 42},
                                                   {42, 21, 0},
                                                   {42, 42, 42},
                                                   {21, 21, 21},
                                                   {21, 21, 63},
                                                   {21, 63, 21},
                                                   {21, 63, 63},
                                                   {63, 21, 21},
                                                   {63, 21, 63},
                                                   {63, 63, 21},
                                                   {63, 63, 63}}};

ShownPicture graphics_picture() {
  ShownPicture picture;
  picture.width = 320;
  picture.height = 200;
  picture.pixels.assign(std::size_t{320} * 200, 0);
  picture.palette = graphics_colours;
  return picture;
}

ShownPicture text_picture() {
  ShownPicture picture;
  picture.width = 720;
  picture.height = 400;
  picture.text_screen = true;
  picture.pixels.assign(std::size_t{720} * 400, 0);
  picture.palette = graphics_colours;
  return picture;
}

void fill(ShownPicture& picture, int left, int top, int width, int height, std::uint8_t attribute) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) picture.pixels[y * picture.width + x] = attribute;
  }
}

// Records the pictures at their ticks and reads the file back.
struct Recording {
  explicit Recording(RecordSize size = RecordSize::four_three,
                     GifLooping looping = GifLooping::once)
      : writer(size, looping, [this](std::span<const std::uint8_t> b) {
          bytes.insert(bytes.end(), b.begin(), b.end());
        }) {}
  GifRead finish(std::uint32_t last_delay_cs = last_picture_hold_cs) {
    writer.finish(last_delay_cs);
    return read_gif(bytes);
  }
  std::vector<std::uint8_t> bytes;
  GifWriter writer;
};

TEST(GifDelays, RoundEachTickTimeSoThatDelaysNeverDrift) {
  std::vector<std::uint32_t> loop;
  loop.reserve(8);
  for (std::uint32_t t = 0; t < 8; ++t) loop.push_back(gif_delay_cs(t, t + 1));
  EXPECT_EQ(loop, (std::vector<std::uint32_t>{5, 6, 5, 6, 5, 6, 5, 6}));

  struct Case {
    std::uint32_t from, to, delay_cs;
  };
  const Case cases[] = {
      {0, 8, 44},             // 43.94 hundredths
      {0, 18, 99},            // 98.87: /D1's eighteen frames
      {0, 55, 302},           // the title's three seconds
      {0, 1092, 5998},        // a minute of animation: 5997.6
      {0, 1573040, 8639985},  // the ticks of a day: 86399.853 s
      {1000, 1001, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gif_delay_cs(c.from, c.to), c.delay_cs) << c.from << " to " << c.to;
  }
  // Delays of single ticks add up to the delay of the whole stretch.
  std::uint32_t sum = 0;
  for (std::uint32_t t = 0; t < 100000; ++t) sum += gif_delay_cs(t, t + 1);
  EXPECT_EQ(sum, gif_delay_cs(0, 100000));
}

TEST(GifWriter, EveryFrameShowsItsPictureExactlyAndOnlyWhenItChanged) {
  std::vector<std::pair<std::uint32_t, ShownPicture>> shown;
  ShownPicture text = text_picture();
  fill(text, 0, 0, 8 * 9, 16, 7);  // a prompt of eight light grey cells
  shown.push_back({0, text});
  text.palette[7] = {30, 30, 30};  // a step of the start fade
  shown.push_back({1, text});
  text.palette[7] = {0, 0, 0};
  shown.push_back({2, text});
  ShownPicture graphics = graphics_picture();
  shown.push_back({5, graphics});  // black on black: nothing to see
  fill(graphics, 100, 50, 20, 10, 3);
  shown.push_back({6, graphics});
  fill(graphics, 100, 50, 20, 10, 4);  // later in the same tick: only this one is seen
  shown.push_back({6, graphics});
  graphics.palette[4] = {10, 20, 30};
  shown.push_back({9, graphics});
  shown.push_back({10, graphics});  // unchanged
  graphics.palette[5] = graphics.palette[4];
  fill(graphics, 100, 50, 20, 10, 5);  // other attributes, the same colour
  shown.push_back({12, graphics});
  graphics.palette[12] = {1, 2, 3};  // no pixel shows attribute 12
  shown.push_back({13, graphics});

  Recording recording;
  for (const auto& [tick, picture] : shown) recording.writer.show(tick, picture);
  EXPECT_EQ(recording.writer.frame_count(), 5);
  const GifRead gif = recording.finish();

  EXPECT_EQ(gif.width, 640);
  EXPECT_EQ(gif.height, 480);
  EXPECT_FALSE(gif.global_colours);
  EXPECT_FALSE(gif.loop_count) << "the show plays once";
  const std::size_t pictures_seen[] = {0, 1, 2, 5, 6};
  const std::uint32_t ticks[] = {0, 1, 2, 6, 9};
  ASSERT_EQ(gif.frames.size(), 5u);
  for (std::size_t i = 0; i < gif.frames.size(); ++i) {
    const auto& frame = gif.frames[i];
    EXPECT_EQ(frame.canvas, expected_canvas(shown[pictures_seen[i]].second, RecordSize::four_three))
        << "frame " << i;
    const std::uint32_t delay = i + 1 < 5 ? gif_delay_cs(ticks[i], ticks[i + 1]) : 100;
    EXPECT_EQ(frame.delay_cs, static_cast<int>(delay)) << "frame " << i;
    EXPECT_EQ(frame.disposal, DISPOSE_DO_NOT);
    EXPECT_GT(frame.colour_count, 0) << "each frame has its own colours";
  }
  // The first frame covers the canvas; the fade steps only the prompt's cells, without the
  // blank ninth column of the last cell; the box of the rectangle at 4:3.
  struct Box {
    int left, top, width, height;
  };
  const Box boxes[] = {
      {0, 0, 640, 480}, {0, 0, 64, 19}, {0, 0, 64, 19}, {200, 120, 40, 24}, {200, 120, 40, 24}};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto& frame = gif.frames[i];
    EXPECT_EQ(frame.left, boxes[i].left) << "frame " << i;
    EXPECT_EQ(frame.top, boxes[i].top) << "frame " << i;
    EXPECT_EQ(frame.width, boxes[i].width) << "frame " << i;
    EXPECT_EQ(frame.height, boxes[i].height) << "frame " << i;
  }
}

TEST(GifWriter, BoxOfOnePixelAtEachSize) {
  struct Case {
    RecordSize size;
    bool text_screen;
    int x, y;
    int left, top, width, height;
  };
  const Case cases[] = {
      {RecordSize::four_three, false, 10, 1, 20, 2, 2, 3},  // row 1: three canvas rows
      {RecordSize::four_three, false, 10, 2, 20, 5, 2, 2},  // row 2: two
      {RecordSize::native, false, 10, 1, 20, 2, 2, 2},
      {RecordSize::four_three, true, 10, 2, 9, 2, 1, 2},  // text row 2 is doubled
      {RecordSize::native, true, 718, 399, 639, 399, 1, 1},
      {RecordSize::four_three, true, 8, 0, 0, 0, 0, 0},  // the blank ninth column: unseen
  };
  for (const Case& c : cases) {
    const ShownPicture before = c.text_screen ? text_picture() : graphics_picture();
    ShownPicture after = before;
    after.pixels[c.y * after.width + c.x] = 14;
    Recording recording(c.size);
    recording.writer.show(0, before);
    recording.writer.show(1, after);
    const GifRead gif = recording.finish();
    if (c.width == 0) {
      EXPECT_EQ(gif.frames.size(), 1u);
      continue;
    }
    ASSERT_EQ(gif.frames.size(), 2u);
    const auto& frame = gif.frames[1];
    EXPECT_EQ(frame.left, c.left) << c.x << "," << c.y;
    EXPECT_EQ(frame.top, c.top) << c.x << "," << c.y;
    EXPECT_EQ(frame.width, c.width) << c.x << "," << c.y;
    EXPECT_EQ(frame.height, c.height) << c.x << "," << c.y;
    EXPECT_EQ(frame.canvas, expected_canvas(after, c.size));
  }
}

TEST(GifWriter, ColoursAreExactAndAtMostSixteenAFrame) {
  // Sixteen attributes in vertical stripes with odd 6-bit colours, then all of them changed.
  ShownPicture picture = graphics_picture();
  for (int a = 0; a < 16; ++a) {
    fill(picture, a * 20, 0, 20, 200, static_cast<std::uint8_t>(a));
    picture.palette[a] = {static_cast<std::uint8_t>(a * 4 + 1), static_cast<std::uint8_t>(63 - a),
                          static_cast<std::uint8_t>(a * 3)};
  }
  ShownPicture changed = picture;
  for (int a = 0; a < 16; ++a) changed.palette[a].b = static_cast<std::uint8_t>(a * 3 + 2);
  fill(changed, 0, 100, 320, 1, 15);

  Recording recording;
  recording.writer.show(0, picture);
  recording.writer.show(1, changed);
  const GifRead gif = recording.finish();
  ASSERT_EQ(gif.frames.size(), 2u);
  EXPECT_EQ(gif.frames[0].canvas, expected_canvas(picture, RecordSize::four_three));
  EXPECT_EQ(gif.frames[1].canvas, expected_canvas(changed, RecordSize::four_three));
  for (const auto& frame : gif.frames) {
    EXPECT_LE(frame.colour_count, 16);
    const std::set<std::uint32_t> colours(frame.canvas.begin(), frame.canvas.end());
    EXPECT_EQ(colours.size(), 16u);
  }
  // (v * 255 + 31) / 63 for v = 1, 63, 0 of attribute 0.
  EXPECT_EQ(gif.frames[0].canvas[0], 0x04FF00u);
}

TEST(GifWriter, LoopForeverAtTheTicksOfTheAnimation) {
  Recording recording(RecordSize::four_three, GifLooping::forever);
  for (std::uint32_t k = 0; k < 8; ++k) {
    ShownPicture page = graphics_picture();
    fill(page, 10 + static_cast<int>(k) * 30, 100, 20, 20, 10);
    recording.writer.show(k, page);
  }
  const GifRead gif = recording.finish(gif_delay_cs(7, 8));
  EXPECT_EQ(gif.loop_count, 0) << "0: for ever";
  std::vector<int> delays;
  delays.reserve(gif.frames.size());
  for (const auto& frame : gif.frames) delays.push_back(frame.delay_cs);
  EXPECT_EQ(delays, (std::vector<int>{5, 6, 5, 6, 5, 6, 5, 6}));
}

TEST(GifWriter, AStillLongerThanOneDelayCanHoldIsSplit) {
  ShownPicture first = graphics_picture();
  ShownPicture second = first;
  fill(second, 0, 0, 1, 1, 15);
  Recording recording;
  recording.writer.show(0, first);
  recording.writer.show(13000, second);  // 714 seconds later
  const GifRead gif = recording.finish();
  ASSERT_EQ(gif.frames.size(), 3u);
  EXPECT_EQ(gif.frames[0].delay_cs, 65535);
  EXPECT_EQ(gif.frames[1].delay_cs, static_cast<int>(gif_delay_cs(0, 13000)) - 65535);
  EXPECT_EQ(gif.delays_before_last(), static_cast<int>(gif_delay_cs(0, 13000)));
  EXPECT_EQ(gif.frames[1].canvas, gif.frames[0].canvas) << "the filler shows nothing new";
  EXPECT_EQ(gif.frames[2].canvas, expected_canvas(second, RecordSize::four_three));
}

TEST(GifWriter, APictureUndoneWithinItsTickStillKeepsTheTiming) {
  ShownPicture first = graphics_picture();
  ShownPicture second = first;
  fill(second, 0, 0, 5, 5, 15);
  Recording recording;
  recording.writer.show(0, first);
  recording.writer.show(3, second);
  recording.writer.show(3, first);
  recording.writer.show(7, second);
  const GifRead gif = recording.finish();
  ASSERT_EQ(gif.frames.size(), 3u);
  EXPECT_EQ(gif.frames[1].canvas, expected_canvas(first, RecordSize::four_three));
  EXPECT_EQ(gif.frames[2].canvas, expected_canvas(second, RecordSize::four_three));
  EXPECT_EQ(gif.delays_before_last(), static_cast<int>(gif_delay_cs(0, 7)));
}

TEST(GifWriter, AnOutputThatFailsIsAHostError) {
  GifWriter writer(RecordSize::native, GifLooping::once, [](std::span<const std::uint8_t>) {
    host_error("cannot write x.gif: No space left on device");
  });
  writer.show(0, graphics_picture());
  try {
    writer.finish(last_picture_hold_cs);
    FAIL() << "no error";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, exit_host_error);
    EXPECT_EQ(exit.message, "cannot write x.gif: No space left on device");
  }
}

}  // namespace
}  // namespace sundotte
