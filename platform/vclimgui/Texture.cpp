/*
 * Both forms end in one image quad showing the whole picture; a texture without a handle or an
 * empty destination draws nothing.
 */
#include "vclimgui/Texture.h"

namespace vclimgui {

void drawTexture(ImDrawList& dl, const Texture& texture, int x, int y, ImU32 tint) {
    drawTexture(dl, texture, {x, y, x + texture.width, y + texture.height}, tint);
}

void drawTexture(ImDrawList& dl, const Texture& texture, const Rect& dest, ImU32 tint) {
    if (!texture.handle || dest.empty()) return;
    dl.AddImage(texture.id(), dest.topLeft(), dest.bottomRight(), ImVec2(0, 0), ImVec2(1, 1), tint);
}

}  // namespace vclimgui
