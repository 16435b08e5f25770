// Memory that runs out while a picture is encoded: whichever allocation fails, the
// encoder lets std::bad_alloc through as it is, never as a failed write or a broken file
// (giflib and libpng call back into our code, and cannot be unwound through).
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <new>
#include <string>

#include "display/picture.hpp"
#include "display/program_exit.hpp"
#include "host/capture/png_writer.hpp"
#include "host/recording/gif_writer.hpp"
#include "support/failing_allocation.hpp"

namespace sundotte {
namespace {

using test::FailingAllocation;

ShownPicture picture_with_box(std::uint8_t attribute, int size) {
  ShownPicture picture;
  picture.width = 320;
  picture.height = 200;
  picture.pixels.assign(std::size_t{320} * 200, 1);
  for (std::size_t i = 0; i < 16; ++i) {
    const auto level = static_cast<std::uint8_t>(i * 4);
    picture.palette[i] = {level, static_cast<std::uint8_t>(63 - level), level};
  }
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x)
      picture.pixels[static_cast<std::size_t>(y) * 320 + x + 10] = attribute;
  }
  return picture;
}

// Every allocation of the encoding in turn fails, until one whole encoding passes with
// none failing: each failure must come out as std::bad_alloc.
void each_allocation_fails(const std::function<void()>& encode) {
  for (std::size_t nth = 0;; ++nth) {
    const FailingAllocation failing(nth, 1);
    std::string outcome = "no failure";
    try {
      encode();
    } catch (const std::bad_alloc&) {
      outcome = "out of memory";
    } catch (const ProgramExit& exit) {
      outcome = "host error: " + exit.message;
    }
    if (!failing.failed()) {
      EXPECT_EQ(outcome, "no failure");
      EXPECT_GT(nth, 0u) << "the encoding allocated nothing";
      return;
    }
    ASSERT_EQ(outcome, "out of memory") << "allocation " << nth << " failed";
  }
}

TEST(OutOfMemory, AGifEncodingLetsTheFailureThrough) {
  const ShownPicture first = picture_with_box(2, 100);
  const ShownPicture second = picture_with_box(3, 60);
  each_allocation_fails([&] {
    std::string file;
    GifWriter writer(RecordSize::four_three, GifLooping::forever,
                     [&file](std::span<const std::uint8_t> bytes) {
                       file.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                     });
    writer.show(0, first);
    writer.show(5, second);
    writer.show(9, first);
    writer.finish(100);
  });
}

TEST(OutOfMemory, APngEncodingLetsTheFailureThrough) {
  const ShownPicture picture = picture_with_box(5, 150);
  each_allocation_fails([&] {
    encode_png({picture.width, picture.height, picture.pixels, picture.palette});
  });
}

}  // namespace
}  // namespace sundotte
