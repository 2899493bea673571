// Which drawer draws a control: a table keyed by class, which each drawer
// joins with one line beside its definition (`*Drawer.cpp`):
//
//     void paintButton(PaintContext& ctx, TButton& button, const Rect& r) { ... }
//     const DrawerRegistration buttonDrawer(paintButton);
//
// A control is drawn by the drawer of its class or, when its class has none,
// by that of its nearest ancestor in the class model that has one, so the
// most derived drawer wins whatever order the drawers joined in. A drawer
// draws the control over `r`, its bounds on the desktop, from the model's
// state; the caller clips.
#pragma once

#include <functional>
#include <type_traits>

#include "vcl/Controls.h"

namespace vclimgui {

struct PaintContext;
struct Rect;

struct ControlDrawer {
    TClass drawn;  // the class it was registered for
    std::function<void(PaintContext& ctx, TControl& control, const Rect& r)> paint;
};

// The drawer of `cls`, or of its nearest ancestor that has one; null when
// none has. The walk is made each time: classes of a package that unloads
// go with it, so none is kept here.
const ControlDrawer* drawerFor(TClass cls);

// Joins the table when the renderer loads, for the class of the drawer's
// parameter. A second drawer for a class raises std::logic_error naming it.
class DrawerRegistration {
public:
    template <class Kind>
    explicit DrawerRegistration(void (*paint)(PaintContext&, Kind&, const Rect&))
        : DrawerRegistration(Kind::StaticClass(), [paint](PaintContext& ctx, TControl& control, const Rect& r) {
              // The control's class is Kind or derives from it, and a class's
              // parent in the class model is one of its bases (RTL_PUBLISHED).
              paint(ctx, static_cast<Kind&>(control), r);
          }) {
        static_assert(std::is_base_of_v<TControl, Kind>);
    }

private:
    DrawerRegistration(TClass drawn, std::function<void(PaintContext&, TControl&, const Rect&)> paint);
};

}  // namespace vclimgui
