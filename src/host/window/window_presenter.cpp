#include "host/window/window_presenter.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "display/program_exit.hpp"
#include "host/window/renderer_choice.hpp"
#include "host/window/window_icon.hpp"
#include "host/window/x_window.hpp"

namespace sundotte {

namespace {

constexpr const char* window_title = "Sundotte";

Size usable_display_size() {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {640, 480};
  return {bounds.w, bounds.h};
}

// The scale asked for, or the default; one that does not fit the screen becomes the
// largest that does, and the user is told.
int window_scale(int asked, Size usable, bool four_three) {
  if (asked <= 0) return default_scale(usable, four_three);
  const int largest = largest_scale(usable, four_three);
  if (asked <= largest) return asked;
  std::fprintf(stderr, "sundotte: --scale=%d does not fit the screen (%d x %d): --scale=%d\n",
               asked, usable.width, usable.height, largest);
  return largest;
}

// The texels' format: that of the window's own surface, so that a renderer that draws
// on the CPU scales the texture straight into the window (another format costs it a
// scale into a buffer of its own and a conversion).
Uint32 texel_format(SDL_Window* window) {
  return SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_ARGB8888 ? SDL_PIXELFORMAT_ARGB8888
                                                                      : SDL_PIXELFORMAT_RGB888;
}

// The sixteen attribute colours as texels of `format`: 6-bit intensities to 8 bits, and
// the top byte opaque where it is alpha, 0 where it is unused.
std::array<std::uint32_t, 16> texel_colours(const ShownPicture& picture, Uint32 format) {
  const std::uint32_t top = format == SDL_PIXELFORMAT_ARGB8888 ? 0xFF000000u : 0u;
  std::array<std::uint32_t, 16> texels{};
  for (int a = 0; a < 16; ++a) {
    const Rgb& c = picture.palette[a];
    texels[a] = top | std::uint32_t{to_8bit(c.r)} << 16 | std::uint32_t{to_8bit(c.g)} << 8 |
                std::uint32_t{to_8bit(c.b)};
  }
  return texels;
}

// The window, its id as X tools write it: "X window 0x1a00007", or "root window".
std::string window_name(std::uint32_t id) {
  if (id == 0) return "root window";
  std::array<char, 16> hex{};
  std::snprintf(hex.data(), hex.size(), "0x%x", static_cast<unsigned>(id));
  return std::string("X window ") + hex.data();
}

// The program's icon, for the window manager's title bar and task list. SDL copies it;
// a window left without it still shows the show.
void set_icon(SDL_Window* window) {
  // SDL only reads the pixels it is given.
  void* pixels = const_cast<std::uint32_t*>(window_icon_argb.data());
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, window_icon_side, window_icon_side, 32,
                                         window_icon_side * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

WindowPresenter::WindowPresenter(const HostOptions& options) : four_three_(options.aspect) {
  if (options.saver_window) {
    draw_into(*options.saver_window);
  } else {
    open_own(options);
  }
  renderer_.reset(make_renderer(window_.get()));
  if (!renderer_) host_error(std::string("cannot draw in the window: ") + SDL_GetError());
  if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
  // The show reads no mouse and no typed text: their events would only wake it.
  SDL_StopTextInput();
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
                      SDL_KEYUP, SDL_TEXTINPUT, SDL_TEXTEDITING}) {
    SDL_EventState(type, SDL_IGNORE);
  }
  // A screen saver takes no keys: the daemon ends it when the user comes back.
  if (options.saver_window) SDL_EventState(SDL_KEYDOWN, SDL_IGNORE);
  watch_x_events();
}

void WindowPresenter::open_own(const HostOptions& options) {
  windowed_size_ =
      window_size(window_scale(options.scale, usable_display_size(), four_three_), four_three_);
  const Size size = windowed_size_;
  // Hidden until its first picture: the renderer may take a moment to choose.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.width, size.height, flags));
  if (!window_) host_error(std::string("cannot open the window: ") + SDL_GetError());
  set_icon(window_.get());
}

void WindowPresenter::draw_into(std::uint32_t id) {
  const std::optional<std::uint32_t> window = foreign_window(id);
  if (!window) host_error("there is no " + window_name(id) + " to draw into");
  // GL where the window's visual takes it; SDL cannot make the window anew for it.
  SDL_SetHint(SDL_HINT_VIDEO_FOREIGN_WINDOW_OPENGL, "1");
  // SDL takes an X window's id as the pointer's value.
  const auto* data = reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr)
      std::uintptr_t{*window});
  window_.reset(SDL_CreateWindowFrom(data));
  if (!window_) {
    host_error("cannot draw into the " + window_name(id) + ": " + SDL_GetError());
  }
  // Its owner has shown it, and sizes it.
  shown_ = true;
  watch_foreign_window(window_.get());
}

void WindowPresenter::present(const ShownPicture& picture) {
  picture_ = &picture;
  texture_holds_picture_ = false;
  // The window appears with its first picture (SDL waits until it is on the screen). It
  // is shown once only: a window hidden later may be gone, and would be waited for.
  if (!shown_) {
    SDL_ShowWindow(window_.get());
    shown_ = true;
    if (is_fullscreen()) place_unmanaged_window(window_.get(), true, 0, 0);
  }
  draw();
}

void WindowPresenter::redraw() {
  draw();
}

void WindowPresenter::textures_lost() {
  texture_.reset();
}

void WindowPresenter::toggle_fullscreen() {
  const bool full = !is_fullscreen();
  SDL_SetWindowFullscreen(window_.get(), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  place_unmanaged_window(window_.get(), full, windowed_size_.width, windowed_size_.height);
  SDL_ShowCursor(full ? SDL_DISABLE : SDL_ENABLE);
  draw();
}

bool WindowPresenter::is_fullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool WindowPresenter::destroyed_by(const SDL_Event& event) const {
  return window_destroyed(event, window_.get());
}

const char* WindowPresenter::renderer_name() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || info.name == nullptr) return "unknown";
  return info.name;
}

void WindowPresenter::fill_texture(const PictureFit& fit) {
  void* texels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_.get(), nullptr, &texels, &pitch) != 0) return;
  const ShownPicture& picture = *picture_;
  const std::array<std::uint32_t, 16> colours = texel_colours(picture, texel_format_);
  auto* out = static_cast<std::uint8_t*>(texels);
  const std::uint8_t* attribute = picture.pixels.data();
  const std::size_t row_bytes = static_cast<std::size_t>(texture_size_.width) * 4;
  for (int y = 0; y < picture.height; ++y) {
    // One row of blocks, then its copies below it.
    auto* row = reinterpret_cast<std::uint32_t*>(out);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t colour = colours[*attribute++ & 0x0F];
      for (int i = 0; i < fit.prescale_x; ++i) *row++ = colour;
    }
    for (int copy = 1; copy < fit.prescale_y; ++copy)
      std::memcpy(out + std::ptrdiff_t{copy} * pitch, out, row_bytes);
    out += static_cast<std::ptrdiff_t>(fit.prescale_y) * pitch;
  }
  SDL_UnlockTexture(texture_.get());
  texture_holds_picture_ = true;
}

void WindowPresenter::draw() {
  if (picture_ == nullptr || picture_->pixels.empty()) return;
  Size output;
  SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
  const PictureFit fit = fit_picture(output, {picture_->width, picture_->height}, four_three_);
  if (fit.width == 0) return;
  const Size size{picture_->width * fit.prescale_x, picture_->height * fit.prescale_y};
  if (!texture_ || size != texture_size_) {
    texel_format_ = texel_format(window_.get());
    texture_.reset(SDL_CreateTexture(renderer_.get(), texel_format_, SDL_TEXTUREACCESS_STREAMING,
                                     size.width, size.height));
    if (!texture_)
      host_error(std::string("cannot make a texture for the window: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    texture_size_ = size;
    texture_holds_picture_ = false;
  }
  if (!texture_holds_picture_) fill_texture(fit);
  SDL_Renderer* renderer = renderer_.get();
  // Black bars where the picture leaves room.
  if (fit.width != output.width || fit.height != output.height) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  const SDL_Rect where{fit.x, fit.y, fit.width, fit.height};
  SDL_RenderCopy(renderer, texture_.get(), nullptr, &where);
  SDL_RenderPresent(renderer);
}

}  // namespace sundotte
