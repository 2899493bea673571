// Which drawer draws a control: the one registered for its class, or else
// its nearest ancestor's in the class model, whatever order the drawers
// joined in; a drawer registered outside the renderer draws as its own do.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/vclimgui/ModelDesktop.h"
#include "tests/vclimgui/RenderHarness.h"
#include "vcl/ExtCtrls.h"
#include "vcl/ListView.h"
#include "vcl/StdCtrls.h"
#include "vcl/ToolBar.h"
#include "vcl/TreeView.h"
#include "vclimgui/ControlDrawers.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui::testing {
namespace {

// A panel kind with a drawer of its own, one derived from it without, and a
// memo kind without.
class TBannerPanel : public TPanel {
    // Gives the class its own entry in the class model, with TPanel as its ancestor; the drawer
    // lookup follows that chain.
    RTL_CLASS(TBannerPanel, TPanel)
public:
    using TPanel::TPanel;
};

class TWideBannerPanel : public TBannerPanel {
    RTL_CLASS(TWideBannerPanel, TBannerPanel)
public:
    using TBannerPanel::TBannerPanel;
};

class TNotesMemo : public TMemo {
    RTL_CLASS(TNotesMemo, TMemo)
public:
    using TMemo::TMemo;
};

RTL_PUBLISHED(TBannerPanel) {}
RTL_PUBLISHED(TWideBannerPanel) {}
RTL_PUBLISHED(TNotesMemo) {}

// Two different inks, so that counting pixels tells which of the two drawers painted.
const ImU32 bannerInk = modelColor(clFuchsia);
const ImU32 secondInk = modelColor(clLime);

void paintBanner(PaintContext& ctx, TBannerPanel&, const Rect& r) { fillRect(ctx.dl, r, bannerInk); }
// No class is named: it comes from the painter's second parameter, here TBannerPanel. Being a
// namespace-scope object, it joins once for the whole program, and each test below relies on it.
const DrawerRegistration bannerDrawer(paintBanner);

// Takes the same control type as paintBanner, so registering it clashes. It is only offered in the
// refusal test.
void paintBannerAgain(PaintContext& ctx, TBannerPanel&, const Rect& r) { fillRect(ctx.dl, r, secondInk); }

// Compares the class a drawer was registered for with the expected one, without drawing anything.
// TWideBannerPanel has no drawer, so the search moves up one step and ends at TBannerPanel, before
// it could reach TPanel.
TEST(ControlDrawers, AControlIsDrawnByTheDrawerOfItsClassOrOfItsNearestAncestorWithOne) {
    const struct {
        TClass control;
        TClass drawnAs;
    } cases[] = {
        {TButton::StaticClass(), TButton::StaticClass()},
        {TEdit::StaticClass(), TEdit::StaticClass()},
        {TMemo::StaticClass(), TMemo::StaticClass()},
        {TNotesMemo::StaticClass(), TMemo::StaticClass()},
        {TPanel::StaticClass(), TPanel::StaticClass()},
        {TBannerPanel::StaticClass(), TBannerPanel::StaticClass()},
        {TWideBannerPanel::StaticClass(), TBannerPanel::StaticClass()},
        {TTreeView::StaticClass(), TCustomTreeView::StaticClass()},
        {TListView::StaticClass(), TCustomListView::StaticClass()},
        {TToolBar::StaticClass(), TToolBar::StaticClass()},
        {TToolButton::StaticClass(), TToolButton::StaticClass()},
        // Windowed, of no kind with a drawer: filled with its colour.
        {TForm::StaticClass(), TWinControl::StaticClass()},
        {TCustomEdit::StaticClass(), TWinControl::StaticClass()},
        {TCustomControl::StaticClass(), TWinControl::StaticClass()},
    };
    for (const auto& c : cases) {
        const ControlDrawer* drawer = drawerFor(c.control);
        // Stops the test before a null drawer is dereferenced below.
        ASSERT_NE(drawer, nullptr) << c.control->ClassName().str();
        EXPECT_EQ(drawer->drawn, c.drawnAs)
            << c.control->ClassName().str() << " drawn as " << drawer->drawn->ClassName().str();
    }
    // Classes with no drawer on themselves or on an ancestor give null, and so does a null class.
    // The message tests none first because the last entry has no name to print.
    for (TClass none : {TControl::StaticClass(), TGraphicControl::StaticClass(), TTimer::StaticClass(),
                        TObject::StaticClass(), TClass{nullptr}})
        EXPECT_EQ(drawerFor(none), nullptr) << (none ? none->ClassName().str() : "null");
}

// The drawn counterpart of the table above: a banner, a class derived from it and a plain panel
// side by side in one frame.
TEST_F(ModelDesktop, ADrawerJoinedBesideItsClassDrawsItAndTheClassesDerivedFromIt) {
    // Parent first, then bounds, and only then the screen rectangle, which depends on both. At 40
    // wide and lefts of 10, 60 and 110, the controls stay 10 apart and no count takes in a
    // neighbour's pixels.
    const auto place = [this](TControl* control, int left) {
        control->SetParent(form);
        control->SetBounds(left, 10, 40, 20);
        return screenRect(*control);
    };
    const Rect banner = place(new TBannerPanel(form), 10);
    const Rect wide = place(new TWideBannerPanel(form), 60);
    const Rect plain = place(new TPanel(form), 110);
    const Image image = shot("drawers_banners");
    // All three have the same size, so one total serves each of them: 40 * 20 = 800 pixels.
    const int whole = banner.width() * banner.height();
    EXPECT_EQ(countPixels(image, banner, px(bannerInk)), whole);
    EXPECT_EQ(countPixels(image, wide, px(bannerInk)), whole) << "its nearest ancestor's drawer";
    EXPECT_EQ(countPixels(image, plain, px(bannerInk)), 0) << "a panel's own drawer";
}

// The refusal must leave the registry as it was, so the test goes on to draw a banner after the
// exception.
TEST_F(ModelDesktop, ASecondDrawerForAClassIsRefusedAndTheFirstDrawsOn) {
    try {
        // Expected to throw from its constructor, so the failure on the next line is reached only
        // if the second drawer was accepted.
        DrawerRegistration again(paintBannerAgain);
        ADD_FAILURE() << "a second drawer joined";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "a second drawer for TBannerPanel");
    }
    auto* banner = new TBannerPanel(form);
    banner->SetParent(form);
    banner->SetBounds(10, 10, 40, 20);
    const Rect r = screenRect(*banner);
    const Image image = shot("drawers_refused");
    // The full count shows the first drawer still covers the control; an empty or partly painted
    // one would fall short.
    EXPECT_EQ(countPixels(image, r, px(bannerInk)), r.width() * r.height());
    EXPECT_EQ(countPixels(image, r, px(secondInk)), 0);
}

}  // namespace
}  // namespace vclimgui::testing
