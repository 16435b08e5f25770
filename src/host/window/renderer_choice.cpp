#include "host/window/renderer_choice.hpp"

#include <SDL_opengl.h>

#include <array>
#include <cstdlib>

#include "host/window/x_window.hpp"

namespace sundotte {

namespace {

constexpr std::array<std::string_view, 5> cpu_rasterisers{
    "llvmpipe", "softpipe", "Software Rasterizer", "swrast", "GDI Generic"};

using GetString = const GLubyte*(APIENTRY*)(GLenum);

// The GL renderer string of a GL-based SDL renderer, whose context is current.
bool draws_on_cpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
  const std::string_view name = info.name;
  if (name != "opengl" && name != "opengles2" && name != "opengles") return false;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (get_string == nullptr) return false;
  const GLubyte* gl_renderer = get_string(GL_RENDERER);
  return gl_renderer != nullptr && is_cpu_rasteriser(reinterpret_cast<const char*>(gl_renderer));
}

}  // namespace

bool is_cpu_rasteriser(std::string_view gl_renderer) {
  for (std::string_view rasteriser : cpu_rasterisers) {
    if (gl_renderer.find(rasteriser) != std::string_view::npos) return true;
  }
  return false;
}

SDL_Renderer* make_renderer(SDL_Window* window) {
  // A renderer the user chose in the environment stays.
  if (std::getenv("SDL_RENDER_DRIVER") != nullptr) return SDL_CreateRenderer(window, -1, 0);
  // An X server without direct rendering would give a GL on the CPU, which is then never
  // made: loading it alone takes several times the rest of the window's start-up and
  // memory. Elsewhere the GL itself tells.
  if (x_offers_direct_rendering(window).value_or(true)) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr || !draws_on_cpu(renderer)) return renderer;
    // The GL found no GPU after all (one without a driver, LIBGL_ALWAYS_SOFTWARE).
    SDL_DestroyRenderer(renderer);
  }
  // The window's pixels go to the display as they are, not through GL once more.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace sundotte
