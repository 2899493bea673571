/*
 * Draws a diagonal double arrow pixel by pixel and turns it into a cursor where the video driver
 * is X11; other shapes and drivers get SDL's system cursor. The shape test gives the black pixels,
 * its neighbours the white edge, and one mirrored coordinate serves both diagonals.
 */
#include "vclimgui/SizingCursors.h"

#include <cstdlib>
#include <memory>
#include <string_view>

namespace vclimgui {

namespace {

// The arrow's square; the picture has a pixel more on each side for the
// white edge.
constexpr int side = 15;

// Along the falling diagonal: a head in each corner, a shaft three pixels
// wide between them.
bool onArrow(int x, int y) {
    if (x < 0 || y < 0 || x >= side || y >= side) return false;
    const int along = x + y;
    // The coordinate sum runs from 0 to 28 along the diagonal: up to 5 is one head, from 23 the
    // other, and the shaft overlaps both so that no gap shows.
    return along <= 5 || along >= 2 * (side - 1) - 5 || (std::abs(x - y) <= 1 && along > 3 && along < 25);
}

bool nextToArrow(int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (onArrow(x + dx, y + dy)) return true;
    return false;
}

}  // namespace

Image diagonalArrow(bool falling) {
    Image image(side + 2, side + 2);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Taking 1 off leaves room for the edge; for the rising arrow, column 16 maps to 15 -
            // 16 = -1, the mirror of column 0.
            const int ax = (falling ? x : image.width() - 1 - x) - 1;
            const int ay = y - 1;
            const std::uint8_t shade = onArrow(ax, ay) ? 0x00 : 0xFF;
            const bool shown = onArrow(ax, ay) || nextToArrow(ax, ay);
            std::uint8_t* p = image.data() + y * image.stride() + x * 4;
            p[0] = p[1] = p[2] = shade;
            p[3] = shown ? 0xFF : 0x00;
        }
    return image;
}

SDL_Cursor* createCursor(SDL_SystemCursor shape) {
    const bool diagonal = shape == SDL_SYSTEM_CURSOR_SIZENWSE || shape == SDL_SYSTEM_CURSOR_SIZENESW;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!diagonal || !driver || std::string_view(driver) != "x11") return SDL_CreateSystemCursor(shape);
    Image arrow = diagonalArrow(shape == SDL_SYSTEM_CURSOR_SIZENWSE);
    // The surface borrows the pixels of arrow, which is declared first and so outlives it.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(arrow.data(), arrow.width(), arrow.height(), 32, arrow.stride(),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface ? SDL_CreateColorCursor(surface.get(), diagonalArrowHotSpot, diagonalArrowHotSpot) : nullptr;
}

}  // namespace vclimgui
