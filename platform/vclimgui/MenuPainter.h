// Drawing menus: a form's menu bar and the open menu panels.
#pragma once

#include "vclimgui/MenuGeometry.h"

namespace vclimgui {

struct PaintContext;

// `open` is the item whose drop-down is open, `hot` the one under the pointer.
void paintMenuBar(PaintContext& ctx, const std::vector<MenuEntry>& entries, const TMenuItem* open,
                  const TMenuItem* hot);
void paintMenuPanel(PaintContext& ctx, const MenuPanel& panel, const TMenuItem* highlighted);

}  // namespace vclimgui
