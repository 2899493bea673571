/*
 * Paints one form from back to front, using the rectangles that formParts works out. Later steps
 * draw over earlier ones, so the frame comes first and the controls last. An empty title bar, icon
 * or menu bar rectangle means the form has no such part, and its step is skipped. What is active,
 * pressed, hovered or open comes from the form, the context's pointer and the menu tracker.
 */
#include "vclimgui/FormPainter.h"

#include "vcl/Dialogs.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/ControlPainter.h"
#include "vclimgui/FormGeometry.h"
#include "vclimgui/MenuPainter.h"
#include "vclimgui/MenuTracker.h"
#include "vclimgui/MessageIcon.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"
#include "vclimgui/TitleBar.h"

namespace vclimgui {

namespace {

MessageIconKind iconKind(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return MessageIconKind::Warning;
    case mtError: return MessageIconKind::Error;
    case mtConfirmation: return MessageIconKind::Confirmation;
    default: return MessageIconKind::Information;
    }
}

void paintTitleBar(PaintContext& ctx, TCustomForm& form, const FormParts& parts) {
    // The caption text is indented one pixel past the icon's width: a 16-pixel icon gives 17, no
    // icon gives 0.
    drawTitleBar(ctx.dl, parts.titleBar, form.GetCaption().str(),
                 {.font = &ctx.fonts.systemFace(true),
                  .active = form.Active(),
                  .closeBox = !parts.closeBox.empty(),
                  .closePressed = ctx.pointer.closeBoxPressed(form),
                  .textIndent = parts.icon.empty() ? 0 : parts.icon.width() + 1});
    if (parts.icon.empty()) return;
    if (const ImageTextures icon = ownedPicture(ctx, form, *form.GetIcon()))
        drawTexture(ctx.dl, *icon.normal, parts.icon);
}

void paintMenuBarOf(PaintContext& ctx, TCustomForm& form, const FormParts& parts, const MenuTracker& menus) {
    fillRect(ctx.dl, parts.menuBar, palette::menu);
    const std::vector<MenuEntry> entries =
        layoutMenuBar(*form.GetMenu()->GetItems(), parts.menuBar, ctx.fonts.systemFace());
    // One tracker serves every form, so an item shows as open only on the form whose bar the menu
    // belongs to.
    const TMenuItem* open = menus.barForm() == &form ? menus.barItem() : nullptr;
    // No item is hot while a menu is open; a hovered object that is not a menu item casts to null,
    // which also means none.
    const TMenuItem* hot = menus.isOpen() ? nullptr : dynamic_cast<const TMenuItem*>(ctx.pointer.hovered());
    ctx.dl.PushClipRect(parts.menuBar.topLeft(), parts.menuBar.bottomRight(), true);
    paintMenuBar(ctx, entries, open, hot);
    ctx.dl.PopClipRect();
}

}  // namespace

void paintForm(PaintContext& ctx, TCustomForm& form, const MenuTracker& menus) {
    const FormParts parts = formParts(form);
    // This fill must precede the bars and the client area, which are painted over it.
    if (parts.frame > 0) fillRect(ctx.dl, drawEdge(ctx.dl, parts.outer, Edge::Raised), palette::buttonFace);
    if (!parts.titleBar.empty()) paintTitleBar(ctx, form, parts);
    if (!parts.menuBar.empty()) paintMenuBarOf(ctx, form, parts, menus);
    fillRect(ctx.dl, parts.client, modelColor(form.GetColor()));
    if (const auto* box = dynamic_cast<const TMessageForm*>(&form); box && box->HasIcon()) {
        const TRect icon = box->IconRect();
        // IconRect counts from the client area's corner: with the client at 104, an icon at 10 is
        // drawn at 114.
        drawMessageIcon(ctx.dl, parts.client.left + icon.Left, parts.client.top + icon.Top,
                        iconKind(box->GetDlgType()));
    }
    // Keeps controls that reach past the client area from drawing over the frame; each push needs
    // its pop.
    ctx.dl.PushClipRect(parts.client.topLeft(), parts.client.bottomRight(), true);
    paintControls(ctx, form, parts.client);
    ctx.dl.PopClipRect();
}

}  // namespace vclimgui
