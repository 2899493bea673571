/*
 * Paints a picture control by fetching its textures, working out the rectangle they fill and
 * drawing them there. Without a picture it draws nothing. Proportional scaling takes precedence
 * over plain stretching, and with neither the picture keeps its own size.
 */
#include <algorithm>

#include "vcl/ExtCtrls.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/PaintContext.h"

namespace vclimgui {

namespace {

// Where a picture of size w by h goes in r.
Rect placePicture(const TImage& image, const Rect& r, int w, int h) {
    int width = w;
    int height = h;
    const bool shrink = w > r.width() || h > r.height();
    // Without stretching, a proportional picture is only ever shrunk, not enlarged. A 200 by 100
    // picture in a 100 by 100 area compares 10000 with 20000, so width limits it and it becomes
    // 100 by 50.
    if (image.GetProportional() && (image.GetStretch() || shrink)) {
        // Scaled to fit with its aspect; 64-bit so large pictures cannot overflow.
        const bool byWidth = static_cast<std::int64_t>(r.width()) * h <= static_cast<std::int64_t>(r.height()) * w;
        width = byWidth ? r.width() : static_cast<int>(static_cast<std::int64_t>(w) * r.height() / h);
        height = byWidth ? static_cast<int>(static_cast<std::int64_t>(h) * r.width() / w) : r.height();
    } else if (image.GetStretch()) {
        width = r.width();
        height = r.height();
    }
    const int left = image.GetCenter() ? r.left + (r.width() - width) / 2 : r.left;
    const int top = image.GetCenter() ? r.top + (r.height() - height) / 2 : r.top;
    return {left, top, left + width, top + height};
}

}  // namespace

void paintImage(PaintContext& ctx, TImage& image, const Rect& r) {
    const ImageTextures picture = ownedPicture(ctx, image, *image.GetPicture()->GetBitmap());
    if (!picture) return;
    drawTexture(ctx.dl, *picture.normal, placePicture(image, r, picture.normal->width, picture.normal->height));
}
const DrawerRegistration imageDrawer(paintImage);

}  // namespace vclimgui
