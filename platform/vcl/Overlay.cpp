/*
 * Outlines enter one process-wide list when constructed and leave it when destroyed.
 * OverlayOutlines turns those whose control is showing into records to draw, in list order.
 * Revision counts changes of the outlined controls, so two readings can be compared; nothing here
 * raises it when a control merely moves or resizes.
 */
#include "vcl/Overlay.h"

#include <algorithm>

#include "vcl/Forms.h"

namespace {

std::vector<const TControlOutline*>& Outlines() {
    // Never freed, so an outline destroyed during static teardown still finds the list to leave.
    static auto* outlines = new std::vector<const TControlOutline*>;
    return *outlines;
}

std::uint64_t Revision = 0;

TOutline Drawn(const TControl& control, TOutlineStyle style) {
    TOutline outline;
    outline.Control = &control;
    outline.Rect = control.ScreenRect();
    outline.Style = style;
    if (style == osPointer) {
        outline.Label = OutlineLabel(control);
        return outline;
    }
    outline.Outer = clBlue;
    outline.Width = 1;
    outline.Form = control.GetParentForm();
    // A control without a parent form may be a form itself; otherwise Form stays null.
    if (!outline.Form) outline.Form = dynamic_cast<const TCustomForm*>(&control);
    return outline;
}

}  // namespace

TControlOutline::TControlOutline(TOutlineStyle style) : FStyle(style), FControl(nullptr, [] { ++Revision; }) {
    Outlines().push_back(this);
}

TControlOutline::~TControlOutline() {
    // Without a control it drew nothing, so the count stays.
    if (FControl) ++Revision;
    std::erase(Outlines(), this);
}

void TControlOutline::SetControl(TControl* control) {
    if (control == FControl.get()) return;
    FControl = control;
    ++Revision;
}

std::vector<TOutline> OverlayOutlines() {
    std::vector<TOutline> drawn;
    for (const TControlOutline* outline : Outlines())
        if (const TControl* control = outline->GetControl(); control && control->IsShowing())
            drawn.push_back(Drawn(*control, outline->GetStyle()));
    return drawn;
}

std::uint64_t OverlayRevision() { return Revision; }

AnsiString OutlineLabel(const TControl& control) {
    // A TButton named Ok, 75 by 25, gives "TButton Ok 75 × 25".
    return control.ClassName() + " " + control.GetName() + " " + IntToStr(control.GetWidth()) + " \u00d7 " +
           IntToStr(control.GetHeight());
}
