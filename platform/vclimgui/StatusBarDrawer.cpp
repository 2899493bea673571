/*
 * Paints a status bar in layers: background, then one text panel, then the size grip if the bar
 * has one. The bar's own grip rectangle decides both whether the grip is drawn and how much width
 * the panel gives up for it.
 */
#include "vcl/StatusBar.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/FormGeometry.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"
#include "vclimgui/StatusPanel.h"

namespace vclimgui {

namespace {

constexpr int gripSize = TStatusBar::GripSize;

// Three ridges across the corner, each a highlight line over two shadow lines.
void drawSizeGrip(ImDrawList& dl, int right, int bottom) {
    for (int y = 0; y < gripSize; ++y)
        for (int x = 0; x < gripSize; ++x) {
            // Diagonal distance from the bottom right corner: 0 and 1 are shadow, 2 is highlight,
            // 3 is left as background, then the pattern repeats.
            const int fromCorner = (gripSize - 1 - x) + (gripSize - 1 - y);
            if (fromCorner >= gripSize - 1) continue;
            const int phase = fromCorner % 4;
            if (phase == 3) continue;
            const ImU32 color = phase == 2 ? palette::buttonHighlight : palette::buttonShadow;
            fillRect(dl,
                     {right - gripSize + x, bottom - gripSize + y, right - gripSize + x + 1, bottom - gripSize + y + 1},
                     color);
        }
}

}  // namespace

void paintStatusBar(PaintContext& ctx, TStatusBar& bar, const Rect& r) {
    fillRect(ctx.dl, r, modelColor(bar.GetColor()));
    const bool grip = bar.SizeGripRect().Width() > 0;
    // The panel ends two pixels short of the grip, so its frame never runs under the ridges.
    const Rect panel{r.left, r.top + 2, r.right - (grip ? gripSize + 2 : 0), r.bottom};
    drawStatusPanel(ctx.dl, panel, bar.GetSimpleText().str(), controlText(ctx, bar));
    if (grip) drawSizeGrip(ctx.dl, r.right, r.bottom);
}
const DrawerRegistration statusBarDrawer(paintStatusBar);

}  // namespace vclimgui
