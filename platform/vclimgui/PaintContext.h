// What every drawer of the model gets: the canvas, fonts, pictures, the
// scroll views of rows, the pointer's state, the fault log and the tool
// tip that views offer the texts they cut off to.
#pragma once

#include "vclimgui/Dither.h"
#include "vclimgui/DrawFaults.h"
#include "vclimgui/ModelFonts.h"
#include "vclimgui/ModelImages.h"
#include "vclimgui/ModelTypes.h"
#include "vclimgui/PointerTracker.h"
#include "vclimgui/RowViews.h"
#include "vclimgui/ToolTips.h"

namespace vclimgui {

struct PaintContext {
    ImDrawList& dl;
    ModelFonts& fonts;
    ModelImages& images;
    RowViews& views;
    PointerTracker& pointer;
    DrawFaults& faults;
    ToolTips& tips;
    DitherBrush dither;
    std::int64_t now = 0;  // the application's clock, in milliseconds
    double time = 0.0;     // the same in seconds, for held scroll bar parts
};

// One image of a list, or nothing (no list, no such image, or one too large
// for a texture, which is reported as a fault of the list).
inline ImageTextures listImage(PaintContext& ctx, TCustomImageList* images, int index) {
    ImageTextures image;
    if (images && index >= 0) ctx.faults.guard(images, [&] { image = ctx.images.listImage(*images, index); });
    return image;
}

// A picture held by a component, or nothing (reported as the owner's fault).
inline ImageTextures ownedPicture(PaintContext& ctx, const TComponent& owner, const TGraphic& picture) {
    ImageTextures image;
    ctx.faults.guard(&owner, [&] { image = ctx.images.graphic(owner, picture); });
    return image;
}

inline HAlign hAlignOf(TAlignment alignment) {
    return alignment == taCenter ? HAlign::Center : alignment == taRightJustify ? HAlign::Right : HAlign::Left;
}

// A control's own font and font colour.
inline TextStyle controlText(PaintContext& ctx, const TControl& control, HAlign h = HAlign::Left,
                             VAlign v = VAlign::Center) {
    TextStyle style = ctx.fonts.style(*control.GetFont(), modelColor(control.GetFont()->GetColor()));
    style.hAlign = h;
    style.vAlign = v;
    return style;
}

}  // namespace vclimgui
