// Shows what the software renderer drew into a window's surface, sending
// the window only the rectangles that differ from the frame shown before.
// ImGui draws the whole window every frame, but a wheel step changes one
// view and a selection a few rows: on X11 the rest would go through the
// server again for nothing (SDL sends a surface's rectangles through shared
// memory where the server has it).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace vclimgui {

class SurfacePresenter {
public:
    // The rows of a frame are compared in bands this high; each band that
    // changed is sent as one rectangle, as wide as its changes.
    static constexpr int bandRows = 16;

    // Presents the window's surface; `whole` sends all of it (the window was
    // exposed or resized, so what it showed is not known). False when SDL
    // failed (SDL_GetError tells why): what the window shows is not known.
    bool present(SDL_Window& window, bool whole);
    // The rectangles the last present sent.
    const std::vector<SDL_Rect>& sent() const { return sent_; }

private:
    // Finds the bands that differ from the frame shown, copying them into it.
    void compare(const SDL_Surface& surface);

    std::vector<std::uint32_t> shown_;  // the pixels the window shows, row after row
    int width_ = 0;
    int height_ = 0;
    std::vector<SDL_Rect> sent_;
};

}  // namespace vclimgui
