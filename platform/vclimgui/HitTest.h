// What lies under a point of the desktop: a part of a form's frame, an item
// of its menu bar, or the deepest control of its client area.
#pragma once

#include "vcl/Forms.h"
#include "vcl/Menus.h"

namespace vclimgui {

class ModelFonts;

struct Hit {
    enum class Part {
        Desktop,  // no form
        Inert,    // a form below a modal one
        Frame,    // the frame; `edges` it resizes (none for a fixed one)
        Caption,  // the title bar outside its close box
        CloseBox,
        MenuBar,  // `menuItem` is the item under the point, if any
        Client,   // `control` is the deepest control there, or the form
    };
    Part part = Part::Desktop;
    TCustomForm* form = nullptr;
    int edges = 0;
    TMenuItem* menuItem = nullptr;
    TControl* control = nullptr;
};

Hit hitTest(int x, int y, ModelFonts& fonts);

}  // namespace vclimgui
