// An RGBA picture uploaded to the renderer, and drawing it.
#pragma once

#include <SDL.h>

#include "vclimgui/Rect.h"

namespace vclimgui {

struct Texture {
    SDL_Texture* handle = nullptr;
    int width = 0;
    int height = 0;

    ImTextureID id() const { return static_cast<ImTextureID>(handle); }
};

// At 1:1 with its top-left corner at (x, y); `tint` multiplies the pixels.
void drawTexture(ImDrawList& dl, const Texture& texture, int x, int y, ImU32 tint = IM_COL32_WHITE);
// Stretched over dest, nearest pixel: enlarged icons stay blocky, not blurred.
void drawTexture(ImDrawList& dl, const Texture& texture, const Rect& dest, ImU32 tint = IM_COL32_WHITE);

}  // namespace vclimgui
