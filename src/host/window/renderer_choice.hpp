// Which of SDL's renderers draws the window. A GL that rasterises on the CPU (as under
// a virtual X server) costs several times what SDL's own software renderer does for
// the same picture, so the window then draws with the latter, chosen where it can be
// before any GL is loaded.
#pragma once

#include <SDL.h>

#include <string_view>

namespace sundotte {

// Whether GL_RENDERER names a rasteriser that runs on the CPU.
bool is_cpu_rasteriser(std::string_view gl_renderer);

// The renderer for `window`; nullptr when none can be made.
SDL_Renderer* make_renderer(SDL_Window* window);

}  // namespace sundotte
