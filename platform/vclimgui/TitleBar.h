// A form's caption bar: navy-to-blue when active, grey when not, bold
// caption text and a close box at the right.
#pragma once

#include <string_view>

#include "vclimgui/Rect.h"

namespace vclimgui {

struct TitleBarLook {
    ImFont* font = nullptr;  // required; the caption is usually bold
    bool active = true;
    bool closeBox = true;
    bool closePressed = false;
    int textIndent = 0;  // room left of the caption, for the window's icon
};

// Where the close box of a title bar over r goes.
Rect titleBarCloseBox(const Rect& r);

// Draws over r (normally metrics::captionHeight tall) and returns the close
// box's rectangle for hit-testing (empty without one).
Rect drawTitleBar(ImDrawList& dl, const Rect& r, std::string_view caption, const TitleBarLook& look);

}  // namespace vclimgui
