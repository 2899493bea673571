// The icons of message boxes, metrics::messageIconSize square.
#pragma once

#include "vclimgui/Rect.h"

namespace vclimgui {

enum class MessageIconKind { Error, Warning, Information, Confirmation };

// Top-left corner at (x, y); smooth shapes, so anti-aliased unlike the
// pixel glyphs.
void drawMessageIcon(ImDrawList& dl, int x, int y, MessageIconKind kind);

}  // namespace vclimgui
