// The keys that move a selection through a column of rows, and the row each
// one moves to, so that the tree and the list move alike.
#pragma once

#include <algorithm>
#include <cstdint>

#include "vcl/Controls.h"

// Rows a page key moves by until the renderer says how many rows fit.
constexpr int DefaultPageRows = 20;

// Up, Down, Home, End, PgUp and PgDn.
inline bool IsRowKey(std::uint16_t key) {
    return key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END || key == VK_PRIOR || key == VK_NEXT;
}

// The row a row key moves to from `row` among `count` rows (count > 0),
// a page being `page` rows; always a row in range.
inline int RowAfterKey(std::uint16_t key, int row, int count, int page) {
    std::int64_t target = row;
    switch (key) {
    case VK_UP: target -= 1; break;
    case VK_DOWN: target += 1; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_PRIOR: target -= page; break;
    case VK_NEXT: target += page; break;
    default: break;
    }
    return static_cast<int>(std::clamp<std::int64_t>(target, 0, count - 1));
}
