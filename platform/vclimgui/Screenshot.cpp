/*
 * Copies the renderer's output into an RGBA image, throwing through throwSdlError when SDL cannot
 * give the size or the pixels.
 */
#include "vclimgui/Screenshot.h"

#include "vclimgui/SdlError.h"

namespace vclimgui {

Image readPixels(SDL_Renderer& renderer) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0) throwSdlError("SDL_GetRendererOutputSize");
    Image image(width, height);
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.stride()) != 0)
        throwSdlError("SDL_RenderReadPixels");
    return image;
}

}  // namespace vclimgui
