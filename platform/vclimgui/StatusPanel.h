// One panel of a status bar: a thin sunken frame with its text inside.
#pragma once

#include <string_view>

#include "vclimgui/Text.h"

namespace vclimgui {

// Text is inset from the frame and centred vertically unless the style
// says otherwise.
void drawStatusPanel(ImDrawList& dl, const Rect& r, std::string_view utf8, TextStyle style);

}  // namespace vclimgui
