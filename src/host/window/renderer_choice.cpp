#include "host/window/renderer_choice.hpp"

#include <SDL_opengl.h>

#include <array>
#include <cstdlib>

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
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  // A renderer the user chose in the environment stays.
  if (renderer == nullptr || std::getenv("SDL_RENDER_DRIVER") != nullptr ||
      !draws_on_cpu(renderer)) {
    return renderer;
  }
  SDL_DestroyRenderer(renderer);
  // The window's pixels go to the display as they are, not through GL once more.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace sundotte
