// The classic 50 % checkerboard (scroll bar tracks, pushed-in tool buttons).
// Its tile lives in the font atlas texture so it costs no extra texture or
// draw call; painting it with nearest sampling at 1:1 keeps every pixel.
#pragma once

#include "vclimgui/Rect.h"

namespace vclimgui {

struct DitherBrush {
    ImTextureID texture = nullptr;
    ImVec2 uvOrigin;    // UV of the tile's top-left texel
    ImVec2 uvPerPixel;  // UV step of one texel
    int tileSize = 0;
};

class DitherTile {
public:
    static constexpr int size = 32;

    // Reserves the tile's place; the atlas is built after this.
    explicit DitherTile(ImFontAtlas& atlas);
    // Writes the checkerboard into the built atlas, before its texture is made.
    void paint() const;
    // Valid once the atlas texture exists; fetch it again after a rebuild.
    DitherBrush brush() const;

private:
    ImFontAtlas& atlas_;
    int rectId_;
};

// Pixels whose x + y is even get `even`, the others `odd`.
void fillDither(ImDrawList& dl, const Rect& r, const DitherBrush& brush, ImU32 even, ImU32 odd);

}  // namespace vclimgui
