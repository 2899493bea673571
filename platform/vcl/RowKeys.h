// The keys that move a selection through a column of rows, and the row each
// one moves to, so that the tree and the list move alike.
#pragma once

#include <algorithm>
#include <cstdint>

#include "vcl/Controls.h"

// Rows a page holds until the renderer says how many fit.
constexpr int DefaultPageRows = 20;

// The rows a view shows wholly: the first and how many. The renderer tells
// them as it draws; a key that moves the selection moves them along as the
// view will scroll.
struct TRowWindow {
    int Top = 0;
    int Rows = DefaultPageRows;
    // As little as needed for the row to show wholly.
    void Follow(int row) {
        if (row < Top) Top = row;
        else if (row >= Top + Rows) Top = row - Rows + 1;
    }
};

// Up, Down, Home, End, PgUp and PgDn.
inline bool IsRowKey(std::uint16_t key) {
    return key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END || key == VK_PRIOR || key == VK_NEXT;
}

// The row a row key moves to from `row` among `count` rows (count > 0);
// always a row in range. PgUp and PgDn go to the first or last row the
// window shows wholly, and from there a page on, the row they leave still
// in sight.
inline int RowAfterKey(std::uint16_t key, int row, int count, const TRowWindow& window) {
    const int page = std::max(window.Rows, 1);
    const int step = std::max(page - 1, 1);
    const int last = window.Top + page - 1;
    std::int64_t target = row;
    switch (key) {
    case VK_UP: target -= 1; break;
    case VK_DOWN: target += 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_PRIOR: target = row > window.Top ? window.Top : std::int64_t{row} - step; break;
    case VK_NEXT: target = row < last ? last : std::int64_t{row} + step; break;
    default: break;
    }
    return static_cast<int>(std::clamp<std::int64_t>(target, 0, count - 1));
}

// Where the popup menu key opens a view's menu: the middle of its selected
// row as the renderer last drew it, or the view's middle.
inline TPoint RowPopupPoint(const TControl& view, const TPersistent* selected) {
    const TRect drawn = selected ? DrawnItemRect(*selected) : TRect{};
    if (drawn.Width() <= 0 || drawn.Height() <= 0) return view.TControl::PopupPoint();
    return {(drawn.Left + drawn.Right) / 2, (drawn.Top + drawn.Bottom) / 2};
}
