// Reading back what the renderer drew.
#pragma once

#include <SDL.h>

#include "vclimgui/Image.h"

namespace vclimgui {

// The renderer's whole output; call after drawing and before presenting,
// since a presented back buffer may be gone. Raises std::runtime_error.
Image readPixels(SDL_Renderer& renderer);

}  // namespace vclimgui
