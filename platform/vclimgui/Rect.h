// Integer screen rectangles: right and bottom are exclusive, as in the model,
// so every primitive lands on whole pixels.
#pragma once

#include <imgui.h>

namespace vclimgui {

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // Grows by d on every side; a negative d shrinks.
    constexpr Rect inflated(int d) const { return {left - d, top - d, right + d, bottom + d}; }
    constexpr Rect intersected(const Rect& o) const {
        return {left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
                bottom < o.bottom ? bottom : o.bottom};
    }

    ImVec2 topLeft() const { return {static_cast<float>(left), static_cast<float>(top)}; }
    ImVec2 bottomRight() const { return {static_cast<float>(right), static_cast<float>(bottom)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vclimgui
