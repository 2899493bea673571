/*
 * Paints menus from rectangles that are already laid out, so what is drawn matches what is
 * hit-tested. The open, hot and highlighted items come in as pointers and are compared by
 * identity; nothing is kept between calls. A panel goes from back to front: edge and ground, then
 * for each entry its highlight, mark, caption, shortcut and sub-menu arrow.
 */
#include "vclimgui/MenuPainter.h"

#include "vcl/ImgList.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/CaptionText.h"
#include "vclimgui/Glyphs.h"
#include "vclimgui/Lines.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

void paintMenuBar(PaintContext& ctx, const std::vector<MenuEntry>& entries, const TMenuItem* open,
                  const TMenuItem* hot) {
    for (const MenuEntry& e : entries) {
        const bool enabled = e.item->GetEnabled();
        Rect text = e.rect;
        // Tested before hot, so an open item still looks pressed with the pointer over it. Its
        // caption moves one pixel right and down with the button.
        if (e.item == open) {
            drawToolButton(ctx.dl, e.rect, ToolButtonState::Pressed, ctx.dither);
            text = {text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
        } else if (e.item == hot && enabled) {
            drawToolButton(ctx.dl, e.rect, ToolButtonState::Hot, ctx.dither);
        }
        drawCaption(ctx.dl, text, e.item->GetCaption().str(),
                    {.text = {.font = &ctx.fonts.systemFace(),
                              .color = palette::menuText,
                              .hAlign = HAlign::Center,
                              .vAlign = VAlign::Center},
                     .disabled = !enabled});
    }
}

namespace {

// An image takes precedence over the radio dot and the check mark; a checked item with an image
// shows its state by a sunken frame around it.
void paintEntryMark(PaintContext& ctx, const MenuPanel& panel, const MenuEntry& e, const Rect& gutter, ImU32 ink,
                    bool enabled) {
    const TMenuItem& item = *e.item;
    const ImageTextures image = listImage(ctx, panel.images, item.GetImageIndex());
    const int cx = gutter.left + gutter.width() / 2;
    const int cy = gutter.top + gutter.height() / 2;
    if (image) {
        // In a panel at x 0 with a 24-pixel gutter, the rectangle runs from 3 to 25, so cx is 14
        // and a 16-pixel image spans 6 to 22; the frame adds two pixels on each side.
        const int x = cx - image.normal->width / 2;
        const int y = cy - image.normal->height / 2;
        if (item.GetChecked())
            drawBevel(ctx.dl, {x - 2, y - 2, x + image.normal->width + 2, y + image.normal->height + 2},
                      Bevel::SunkenOuter);
        drawImage(ctx.dl, image, x, y, enabled);
    } else if (item.GetChecked() && item.GetRadioItem()) {
        drawRadioDot(ctx.dl, cx - 2, cy - 2, ink);
    } else if (item.GetChecked()) {
        drawCheckMark(ctx.dl, cx - 3, cy - 3, ink);
    }
}

}  // namespace

void paintMenuPanel(PaintContext& ctx, const MenuPanel& panel, const TMenuItem* highlighted) {
    // The fill takes the rectangle drawEdge returns, so the edge is drawn first and the ground
    // after it.
    fillRect(ctx.dl, drawEdge(ctx.dl, panel.bounds, Edge::Raised), palette::menu);
    for (const MenuEntry& e : panel.entries) {
        const TMenuItem& item = *e.item;
        if (item.IsLine()) {
            drawHorizontalSeparator(ctx.dl, e.rect.left + 1, e.rect.right - 1, e.rect.top + 3);
            continue;
        }
        const bool lit = &item == highlighted;
        const bool enabled = item.GetEnabled();
        if (lit) fillRect(ctx.dl, e.rect, palette::highlight);
        // A disabled entry keeps menuText here while unlit, because drawCaption is then told to
        // draw it disabled. When lit it gets plain gray text on the highlight instead.
        const ImU32 ink = !lit ? palette::menuText : enabled ? palette::highlightText : palette::grayText;
        const bool embossed = !enabled && !lit;
        const int textLeft = panel.bounds.left + panel.textLeft;
        const int shortcutLeft = panel.bounds.left + panel.shortcutLeft;
        // The mark takes a ready colour rather than a disabled flag for its dot and tick, so the
        // embossed case is turned into gray here.
        paintEntryMark(ctx, panel, e, {e.rect.left, e.rect.top, textLeft - 2, e.rect.bottom},
                       embossed ? palette::grayText : ink, enabled);

        TextStyle text{.font = &ctx.fonts.systemFace(item.GetDefault()), .color = ink, .vAlign = VAlign::Center};
        drawCaption(ctx.dl, {textLeft, e.rect.top, shortcutLeft, e.rect.bottom}, item.GetCaption().str(),
                    {.text = text, .disabled = embossed});
        const AnsiString shortcut = ShortCutToText(item.GetShortCut());
        drawCaption(ctx.dl, {shortcutLeft, e.rect.top, e.rect.right, e.rect.bottom}, shortcut.str(),
                    {.text = text, .accelerators = false, .disabled = embossed});
        // The test ignores whether the item is enabled, so a disabled item with sub-items still
        // shows its arrow. The arrow takes 10 of the 20 pixels the layout reserves after the
        // shortcuts.
        if (hasVisibleItems(item))
            drawArrow(ctx.dl, {e.rect.right - 14, e.rect.top, e.rect.right - 4, e.rect.bottom}, ArrowDirection::Right,
                      embossed ? palette::grayText : ink);
    }
}

}  // namespace vclimgui
