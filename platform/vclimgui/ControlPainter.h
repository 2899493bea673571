// Drawing a windowed control's children, each clipped to its parent, in the
// order the model keeps them (later ones on top), by their kind.
#pragma once

#include "vcl/Controls.h"
#include "vclimgui/Rect.h"

namespace vclimgui {

struct PaintContext;

// The visible children of `parent`, clipped to `clip` (desktop pixels).
void paintControls(PaintContext& ctx, TWinControl& parent, const Rect& clip);

}  // namespace vclimgui
