#include "vcl/StdCtrls.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/CaptionText.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/Lines.h"
#include "vclimgui/PaintContext.h"

namespace vclimgui {

namespace {

// The black ring is on the focused button, or on the Default one while the
// focus is on something that is not a button.
bool ringed(const TButton& button) {
    const TCustomForm* form = button.GetParentForm();
    const auto* focused = dynamic_cast<const TButton*>(form ? form->GetActiveControl() : nullptr);
    return focused ? focused == &button : button.GetDefault();
}

}  // namespace

void paintButton(PaintContext& ctx, TButton& button, const Rect& r) {
    const bool pressed = ctx.pointer.isPressed(button);
    Rect face = drawButton(ctx.dl, r, {.pressed = pressed, .isDefault = ringed(button)});
    if (pressed) face = {face.left + 1, face.top + 1, face.right + 1, face.bottom + 1};
    drawCaption(ctx.dl, face, button.GetCaption().str(),
                {.text = controlText(ctx, button, HAlign::Center), .disabled = !button.IsEnabledChain()});
    if (showsFocus(button)) drawFocusRect(ctx.dl, r.inflated(-4), palette::windowText);
}
const DrawerRegistration buttonDrawer(paintButton);

}  // namespace vclimgui
