// The model's overlay (vcl/Overlay.h): the outlines that show where a
// control is, drawn over the forms.
#pragma once

#include <vector>

#include "vcl/Overlay.h"
#include "vclimgui/Rect.h"

struct ImDrawList;

namespace vclimgui {

class ModelFonts;

// The outlines of one layer: those drawn just above `form` (clipped to it,
// so the forms above cover them), or with null those above every form, each
// with its label beside it, kept on the desktop.
void paintOutlines(ImDrawList& dl, ModelFonts& fonts, const std::vector<TOutline>& outlines, const TCustomForm* form,
                   const Size& desktop);

}  // namespace vclimgui
