#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "host/window/renderer_choice.hpp"
#include "host/window/sdl_video.hpp"

namespace sundotte {
namespace {

TEST(WindowDrivers, OnlyDriversThatShowAWindowAreOffered) {
  constexpr std::array<std::string_view, 6> compiled{"x11",       "wayland", "KMSDRM",
                                                     "offscreen", "dummy",   "evdev"};
  EXPECT_EQ(real_video_drivers(compiled, true), "x11,wayland,KMSDRM");
  EXPECT_EQ(real_video_drivers(compiled, false), "x11,KMSDRM");
  constexpr std::array<std::string_view, 2> invisible{"offscreen", "dummy"};
  EXPECT_EQ(real_video_drivers(invisible, true), "");
}

TEST(WindowDrivers, GlRasterisersOnTheCpuAreKnownByName) {
  EXPECT_TRUE(is_cpu_rasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(is_cpu_rasteriser("softpipe"));
  EXPECT_TRUE(is_cpu_rasteriser("Software Rasterizer"));
  EXPECT_FALSE(is_cpu_rasteriser("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
  EXPECT_FALSE(is_cpu_rasteriser("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"));
}

}  // namespace
}  // namespace sundotte
