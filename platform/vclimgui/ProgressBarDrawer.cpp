#include <algorithm>
#include <cmath>

#include "vcl/ProgressBar.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/ModelTypes.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {

namespace {
constexpr int blockGap = 2;
}

// A thin sunken well, filled from the left in the highlight colour: blocks
// two thirds as wide as the bar is high, the last one whole only when it
// fits, or one smooth bar.
void paintProgressBar(PaintContext& ctx, TProgressBar& bar, const Rect& r) {
    const Rect well = drawBevel(ctx.dl, r, Bevel::SunkenOuter);
    fillRect(ctx.dl, well, modelColor(bar.GetColor()));
    const Rect inside{well.left + 1, well.top + 1, well.right - 1, well.bottom - 1};
    if (inside.width() <= 0 || inside.height() <= 0) return;
    const int filled = static_cast<int>(std::lround(bar.Fraction() * inside.width()));
    const ImU32 color = bar.IsEnabledChain() ? palette::highlight : palette::buttonShadow;
    if (bar.GetSmooth()) return fillRect(ctx.dl, {inside.left, inside.top, inside.left + filled, inside.bottom}, color);
    const int block = std::max(inside.height() * 2 / 3, 2);
    const int end = inside.left + filled;
    for (int x = inside.left; x < end; x += block + blockGap) {
        const int right = std::min(x + block, inside.right);
        if (right > end && filled < inside.width()) break;
        fillRect(ctx.dl, {x, inside.top, right, inside.bottom}, color);
    }
}
const DrawerRegistration progressBarDrawer(paintProgressBar);

}  // namespace vclimgui
