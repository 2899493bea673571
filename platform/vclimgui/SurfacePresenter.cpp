/*
 * Keeps a copy of the pixels last presented and sends SDL only the bands of the window surface
 * that differ from it. A forced or resized frame is copied and sent whole, which gives later
 * frames something to compare with. The copy is updated before SDL sends anything, so after a
 * failed send the next call must ask for the whole window.
 */
#include "vclimgui/SurfacePresenter.h"

#include <algorithm>
#include <cstring>

namespace vclimgui {

bool SurfacePresenter::present(SDL_Window& window, bool whole) {
    sent_.clear();
    SDL_Surface* surface = SDL_GetWindowSurface(&window);
    if (!surface) return false;
    // The copy holds one 32-bit value for each pixel, and a surface that must be locked cannot be
    // read directly.
    const bool comparable = surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface);
    if (!comparable) {
        // Nothing to compare with: the whole surface goes each time.
        shown_.clear();
        // A zero size makes the next comparable frame take the whole-copy branch, since the
        // cleared copy has no rows to compare.
        width_ = height_ = 0;
        sent_.push_back({0, 0, surface->w, surface->h});
    } else if (whole || surface->w != width_ || surface->h != height_) {
        width_ = surface->w;
        height_ = surface->h;
        shown_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        // Copied row by row because the surface's pitch may be larger than its width in bytes,
        // while the copy has no padding.
        for (int y = 0; y < height_; ++y)
            std::memcpy(&shown_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)],
                        static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                        static_cast<std::size_t>(width_) * 4);
        sent_.push_back({0, 0, width_, height_});
    } else {
        compare(*surface);
    }
    // An unchanged frame sends nothing and counts as success.
    return sent_.empty() || SDL_UpdateWindowSurfaceRects(&window, sent_.data(), static_cast<int>(sent_.size())) == 0;
}

// A row that differs is told by memcmp, which compares many pixels a step;
// only then are its first and last differing pixels looked for.
void SurfacePresenter::compare(const SDL_Surface& surface) {
    const auto width = static_cast<std::size_t>(width_);
    for (int top = 0; top < height_; top += bandRows) {
        const int bottom = std::min(top + bandRows, height_);
        // Starts as an empty span, so a band without differences still has left >= right and is
        // skipped below.
        std::size_t left = width, right = 0;
        for (int y = top; y < bottom; ++y) {
            const auto* now = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface.pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * surface.pitch);
            std::uint32_t* was = &shown_[static_cast<std::size_t>(y) * width];
            if (std::memcmp(now, was, width * 4) == 0) continue;
            // Neither search needs a bounds check, as memcmp has just shown that some pixel
            // differs.
            std::size_t first = 0, last = width;
            while (now[first] == was[first]) ++first;
            while (now[last - 1] == was[last - 1]) --last;
            std::memcpy(was + first, now + first, (last - first) * 4);
            left = std::min(left, first);
            right = std::max(right, last);
        }
        if (left >= right) continue;
        // Bands that changed alike merge into one rectangle.
        SDL_Rect band{static_cast<int>(left), top, static_cast<int>(right - left), bottom - top};
        // Rows 0 to 15 and 16 to 31 changed over the same columns become one rectangle 32 rows
        // high; a different span or an unchanged band between starts a new one.
        if (!sent_.empty() && sent_.back().x == band.x && sent_.back().w == band.w &&
            sent_.back().y + sent_.back().h == band.y)
            sent_.back().h += band.h;
        else sent_.push_back(band);
    }
}

}  // namespace vclimgui
