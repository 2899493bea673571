// Captions as controls and menus show them: several lines, an access letter
// marked with '&' drawn underlined ("&&" is an ampersand), and the embossed
// grey of disabled controls.
#pragma once

#include <string_view>

#include "vclimgui/Text.h"

namespace vclimgui {

struct CaptionLook {
    TextStyle text;            // font, colour and alignment of the block
    bool accelerators = true;  // '&' marks the access letter
    bool disabled = false;     // embossed: a highlight copy under grey text
};

// Lines break at CR, LF or CR LF; the block is aligned in bounds as a whole
// and each line within it. Clipped to bounds.
void drawCaption(ImDrawList& dl, const Rect& bounds, std::string_view caption, const CaptionLook& look);

// The size of the block as drawn.
Size measureCaption(ImFont& font, std::string_view caption, bool accelerators);

}  // namespace vclimgui
