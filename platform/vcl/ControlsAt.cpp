/*
 * A desktop point is turned into client coordinates once, at the form or the given parent, and a
 * recursive walk then shifts it by the position of each child it enters. Visibility and bounds
 * decide the hit; the enabled state is not looked at. The list of controls at a point comes from
 * that single hit by climbing its parents.
 */
#include "vcl/ControlsAt.h"

#include "vcl/Forms.h"

namespace {

// `local` is the point in the client coordinates of `parent`, so that each
// child is tested against its own bounds without walking up its parents.
TControl* DeepestAt(TWinControl& parent, TPoint local) {
    for (int i = parent.GetControlCount() - 1; i >= 0; --i) {
        TControl* child = parent.GetControl(i);
        if (!child->GetVisible() || !child->BoundsRect().Contains(local)) continue;
        auto* window = dynamic_cast<TWinControl*>(child);
        if (!window) return child;
        const TRect client = window->GetClientRect();
        // A point at 50,40 over a child at 30,10 becomes 20,30, less the corner of the child's
        // client area. Siblings beneath are not tried once a child holds the point.
        return DeepestAt(*window, {local.X - child->GetLeft() - client.Left, local.Y - child->GetTop() - client.Top});
    }
    return &parent;
}

}  // namespace

TControl* ControlAt(TWinControl& parent, TPoint point) {
    const TPoint origin = parent.ClientOrigin();
    return DeepestAt(parent, {point.X - origin.X, point.Y - origin.Y});
}

TControl* ControlAtPoint(TPoint point) {
    for (int i = Screen->GetFormCount() - 1; i >= 0; --i) {
        TCustomForm* form = Screen->GetForm(i);
        if (!form->GetVisible() || !form->BoundsRect().Contains(point)) continue;
        const TPoint origin = form->ClientOrigin();
        const TPoint local{point.X - origin.X, point.Y - origin.Y};
        return form->GetClientRect().Contains(local) ? DeepestAt(*form, local) : form;
    }
    return nullptr;
}

std::vector<TControl*> ControlsAtPoint(TPoint point) {
    std::vector<TControl*> chain;
    for (TControl* control = ControlAtPoint(point); control; control = control->GetParent()) chain.push_back(control);
    return chain;
}
