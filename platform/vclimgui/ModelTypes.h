// The model's colours, rectangles and focus as the drawing primitives take
// them.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/Rect.h"

namespace vclimgui {

inline ImU32 modelColor(TColor color) { return fromBgr(ColorToRGB(color)); }

inline Rect modelRect(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// The control has the keyboard focus and its form is the active one, so the
// focus is drawn (caret, focus rectangle, selection colours).
inline bool showsFocus(const TWinControl& control) {
    const TCustomForm* form = control.GetParentForm();
    return control.Focused() && form && form->Active();
}

}  // namespace vclimgui
