// Drawing a form: its frame, title bar with icon and close box, menu bar,
// client area, a message box's icon, then its controls.
#pragma once

#include "vcl/Forms.h"

namespace vclimgui {

class MenuTracker;
struct PaintContext;

void paintForm(PaintContext& ctx, TCustomForm& form, const MenuTracker& menus);

}  // namespace vclimgui
