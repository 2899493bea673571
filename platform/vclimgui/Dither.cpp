/*
 * Writes a one-pixel checkerboard into a reserved rectangle of the font atlas and fills areas with
 * it in two colours. The order is fixed: construct the DitherTile, build the atlas, call paint(),
 * make the texture, then fetch brush() for fillDither.
 */
#include "vclimgui/Dither.h"

#include <stdexcept>

#include "vclimgui/PixelDraw.h"

namespace vclimgui {

DitherTile::DitherTile(ImFontAtlas& atlas) : atlas_(atlas), rectId_(atlas.AddCustomRectRegular(size, size)) {}

void DitherTile::paint() const {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas_.GetTexDataAsAlpha8(&pixels, &width, &height);
    const ImFontAtlasCustomRect* rect = atlas_.GetCustomRectByIndex(rectId_);
    // The rectangle has a position only after the atlas is packed, so painting too early ends
    // here.
    if (!pixels || !rect || !rect->IsPacked()) throw std::logic_error("the dither tile is not in the font atlas");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) pixels[(rect->Y + y) * width + rect->X + x] = (x + y) % 2 == 0 ? 0xFF : 0x00;
}

DitherBrush DitherTile::brush() const {
    const ImFontAtlasCustomRect* rect = atlas_.GetCustomRectByIndex(rectId_);
    ImVec2 uv0;
    ImVec2 uv1;
    atlas_.CalcCustomRectUV(rect, &uv0, &uv1);
    return {atlas_.TexID, uv0, {(uv1.x - uv0.x) / size, (uv1.y - uv0.y) / size}, size};
}

namespace {

// Tiles sit on multiples of the tile size so neighbouring fills line up.
int tileStart(int v, int tile) { return (v >= 0 ? v / tile : (v - tile + 1) / tile) * tile; }

}  // namespace

void fillDither(ImDrawList& dl, const Rect& r, const DitherBrush& brush, ImU32 even, ImU32 odd) {
    if (r.empty()) return;
    // An odd tile size would flip the parity from tile to tile, and size 0 would never advance the
    // loops.
    if (brush.tileSize <= 0 || brush.tileSize % 2 != 0) throw std::invalid_argument("dither brush has no tile");
    // The odd colour goes down solid; the tile's opaque texels then lay the even colour over it.
    fillRect(dl, r, odd);
    const int t = brush.tileSize;
    // For left = -5 and a tile of 32, (-5 - 31) / 32 * 32 = -32; plain division would start at 0
    // and miss five columns.
    for (int ty = tileStart(r.top, t); ty < r.bottom; ty += t) {
        for (int tx = tileStart(r.left, t); tx < r.right; tx += t) {
            const Rect part = r.intersected({tx, ty, tx + t, ty + t});
            const ImVec2 uv0(brush.uvOrigin.x + (part.left - tx) * brush.uvPerPixel.x,
                             brush.uvOrigin.y + (part.top - ty) * brush.uvPerPixel.y);
            const ImVec2 uv1(uv0.x + part.width() * brush.uvPerPixel.x, uv0.y + part.height() * brush.uvPerPixel.y);
            dl.AddImage(brush.texture, part.topLeft(), part.bottomRight(), uv0, uv1, even);
        }
    }
}

}  // namespace vclimgui
