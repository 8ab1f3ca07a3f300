#pragma once
// Private to platform/: the window makes its renderer through this.
#include <memory>

#include "platform/renderer.h"

struct SDL_Window;

namespace platform {
std::unique_ptr<Renderer> makeSdlRenderer(SDL_Window* window);
}
