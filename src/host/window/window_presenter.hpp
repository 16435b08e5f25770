// The window and how the shown picture reaches it: each attribute's colour as RGB, a
// whole-number prescale with nearest pixels into a texture, then a smooth scale of that
// texture to the largest rectangle of the picture's aspect, the rest black. The prescale
// is written here, so that a renderer that draws on the CPU only does the smooth scale.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "display/picture.hpp"
#include "host/cli/host_options.hpp"
#include "host/window/sdl_video.hpp"
#include "host/window/window_geometry.hpp"

namespace sundotte {

class WindowPresenter {
 public:
  // Opens the window, or takes the screen saver's window to draw into (a host error
  // when it cannot).
  explicit WindowPresenter(const HostOptions& options);

  // Shows `picture`, which stays as it is until the next present: it is drawn again
  // from there.
  void present(const ShownPicture& picture);
  // Draws the kept picture again: the window was exposed or resized.
  void redraw();
  // The renderer lost its textures: the next redraw makes them anew.
  void textures_lost();
  void toggle_fullscreen();
  // Whether `event` says that another client destroyed the window.
  bool destroyed_by(const SDL_Event& event) const;
  // The name of SDL's renderer that draws the window ("opengl", "software", ...).
  const char* renderer_name() const;

 private:
  struct WindowCloser {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  };
  struct RendererCloser {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  };
  struct TextureCloser {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureCloser>;

  void open_own(const HostOptions& options);
  // The X window `id` (0: the root window), made by another client, which keeps it.
  void draw_into(std::uint32_t id);
  // Writes the kept picture into the texture, each pixel a block of texels.
  void fill_texture(const PictureFit& fit);
  void draw();
  bool is_fullscreen() const;

  SdlVideo video_;
  bool four_three_;
  Size windowed_size_;
  bool shown_ = false;
  std::unique_ptr<SDL_Window, WindowCloser> window_;
  std::unique_ptr<SDL_Renderer, RendererCloser> renderer_;
  const ShownPicture* picture_ = nullptr;
  Texture texture_;  // the picture prescaled, drawn smoothly to the window
  Uint32 texel_format_ = SDL_PIXELFORMAT_ARGB8888;
  Size texture_size_;
  bool texture_holds_picture_ = false;
};

}  // namespace sundotte
