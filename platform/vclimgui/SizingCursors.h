// The diagonal sizing cursors, drawn. Under X, SDL's diagonal system
// cursors are the cursor font's corner shapes (a top-left corner shows at
// the bottom-right corner of a frame and on a size grip); the classic
// desktop shows a diagonal double arrow, which is drawn here.
#pragma once

#include <SDL.h>

#include "vclimgui/Image.h"

namespace vclimgui {

// A double arrow across a 17-pixel square, from its top left to its bottom
// right (`falling`) or from its top right to its bottom left: black,
// outlined in white, clear around; its hot spot is the middle.
Image diagonalArrow(bool falling);
constexpr int diagonalArrowHotSpot = 8;

// The cursor of a system shape: the diagonals drawn on X, SDL's own for
// the rest and elsewhere. Null without a display; the caller frees it.
SDL_Cursor* createCursor(SDL_SystemCursor shape);

}  // namespace vclimgui
