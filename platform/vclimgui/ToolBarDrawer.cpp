/*
 * Paints tool bars and the buttons on them, and hands both painters to drawer registrations built
 * at static initialisation. The bar paints only its background and top line; a button asks its bar
 * for the flat look, the captions and the image list.
 */
#include "vcl/ToolBar.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/CaptionText.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/Lines.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

// An etched line along the top parts the bar from the menu bar above it.
void paintToolBar(PaintContext& ctx, TToolBar& bar, const Rect& r) {
    fillRect(ctx.dl, r, modelColor(bar.GetColor()));
    drawHorizontalSeparator(ctx.dl, r.left, r.right, r.top);
}
const DrawerRegistration toolBarDrawer(paintToolBar);

namespace {

// The order decides: a button that is down stays Checked while the mouse holds it, and a disabled
// one does not turn Hot.
ToolButtonState flatState(PaintContext& ctx, const TToolButton& button, bool enabled) {
    if (button.GetDown()) return ToolButtonState::Checked;
    if (ctx.pointer.isPressed(button)) return ToolButtonState::Pressed;
    return enabled && ctx.pointer.hovered() == &button ? ToolButtonState::Hot : ToolButtonState::Flat;
}

}  // namespace

void paintToolButton(PaintContext& ctx, TToolButton& button, const Rect& r) {
    // Without a bar the button is drawn raised, with neither caption nor image.
    const TToolBar* bar = button.GetToolBar();
    const bool flat = bar && bar->GetFlat();
    if (button.IsSeparator()) {
        // In a bar that is not flat, a separator is just a gap.
        if (flat) drawVerticalSeparator(ctx.dl, r.left + r.width() / 2 - 1, r.top, r.bottom);
        return;
    }
    const bool enabled = button.IsEnabledChain();
    const bool sunk = button.GetDown() || ctx.pointer.isPressed(button);
    if (flat) {
        drawToolButton(ctx.dl, r, flatState(ctx, button, enabled), ctx.dither);
    } else {
        const Rect face = drawButton(ctx.dl, r, {.pressed = sunk});
        // The dither marks a button that is down, as opposed to one merely held, and must precede
        // the image and caption or it would cover them.
        if (button.GetDown()) fillDither(ctx.dl, face, ctx.dither, palette::buttonHighlight, palette::buttonFace);
    }
    const int shift = sunk ? 1 : 0;
    const bool captions = bar && bar->GetShowCaptions();
    const ImageTextures image = listImage(ctx, bar ? bar->GetImages() : nullptr, button.GetImageIndex());
    if (image) {
        const int x = r.left + (r.width() - image.normal->width) / 2 + shift;
        // With captions the image stays near the top to leave room for the text below. Otherwise
        // it is centred: height 22 and image 16 give 3, or 4 when sunk.
        const int y = captions ? r.top + 3 + shift : r.top + (r.height() - image.normal->height) / 2 + shift;
        drawImage(ctx.dl, image, x, y, enabled);
    }
    if (captions)
        drawCaption(ctx.dl, {r.left + shift, r.top + shift, r.right + shift, r.bottom - 2 + shift},
                    button.GetCaption().str(),
                    {.text = controlText(ctx, button, HAlign::Center, image ? VAlign::Bottom : VAlign::Center),
                     .disabled = !enabled});
}
const DrawerRegistration toolButtonDrawer(paintToolButton);

}  // namespace vclimgui
