/*
 * Checks the outlines that TControlOutline objects put around controls, by changing a real form
 * and button and then reading back what is to be drawn. OverlayOutlines() and OverlayRevision()
 * are global, so the outlines are locals of each test and leave nothing behind for the next. A
 * list once read is a copy, so a test asks again after each change.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/Printers.h"
#include "vcl/Forms.h"
#include "vcl/Overlay.h"
#include "vcl/StdCtrls.h"

namespace {

struct OverlayTest : testing::Test {
    OverlayTest() {
        Form->SetName("Form1");
        Form->SetBorderStyle(bsSingle);
        Form->SetBounds(100, 100, 300, 200);
        Button->SetName("OKButton");
        Button->SetParent(Form.get());
        Button->SetBounds(10, 20, 75, 25);
        Form->Show();
    }

    std::unique_ptr<TForm> Form{new TForm(nullptr)};
    // The form owns the button, so the tests never delete it. Form must stay declared first,
    // because this initializer already uses it.
    TButton* Button{new TButton(Form.get())};
};

}  // namespace

TEST_F(OverlayTest, AnOutlineFollowsItsControlAndShowsOnlyWhileItShows) {
    TControlOutline outline(osPointer);
    EXPECT_TRUE(OverlayOutlines().empty());
    outline.SetControl(Button);
    ASSERT_EQ(OverlayOutlines().size(), 1u);
    TOutline drawn = OverlayOutlines()[0];
    EXPECT_EQ(drawn.Control, Button);
    EXPECT_EQ(drawn.Rect, (TRect{113, 142, 188, 167}));  // the client area starts at 103, 122
    EXPECT_EQ(drawn.Label, "TButton OKButton 75 \u00d7 25");
    EXPECT_EQ(drawn.Form, nullptr);  // above every form

    Form->SetBounds(200, 150, 300, 200);
    Button->SetWidth(90);
    drawn = OverlayOutlines()[0];
    // The client area is now at 203, 172, so the button at 10, 20 starts at 213, 192 and its 90 by
    // 25 pixels end at 303, 217.
    EXPECT_EQ(drawn.Rect, (TRect{213, 192, 303, 217}));
    EXPECT_EQ(drawn.Label, "TButton OKButton 90 \u00d7 25");

    Button->Hide();
    EXPECT_TRUE(OverlayOutlines().empty());
    // The outline keeps its control while nothing is drawn, so showing the button again needs no
    // new SetControl.
    Button->Show();
    Form->Hide();
    EXPECT_TRUE(OverlayOutlines().empty());
    Form->Show();
    EXPECT_EQ(OverlayOutlines().size(), 1u);
}

TEST_F(OverlayTest, ASelectionOutlineIsThinnerAndDrawnOverItsOwnForm) {
    TControlOutline button(osSelection);
    TControlOutline form(osSelection);
    button.SetControl(Button);
    form.SetControl(Form.get());
    const std::vector<TOutline> drawn = OverlayOutlines();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].Form, Form.get());
    EXPECT_EQ(drawn[1].Form, Form.get());  // a form is drawn over by its own outline
    EXPECT_EQ(drawn[1].Rect, (TRect{100, 100, 400, 300}));
    EXPECT_LT(drawn[0].Width, TOutline{}.Width);
    EXPECT_NE(drawn[0].Outer, drawn[0].Inner);
    EXPECT_TRUE(drawn[0].Label.IsEmpty());
}

TEST_F(OverlayTest, OutlinesGoWithTheirOwnersAndTheirControls) {
    auto owned = std::make_unique<TControlOutline>(osPointer);
    TControlOutline other(osSelection);
    owned->SetControl(Button);
    other.SetControl(Button);
    // The revision is compared for inequality only, so a change may raise it by more than one
    // step.
    std::uint64_t revision = OverlayRevision();
    owned.reset();
    EXPECT_NE(OverlayRevision(), revision);
    ASSERT_EQ(OverlayOutlines().size(), 1u);
    EXPECT_EQ(OverlayOutlines()[0].Style, osSelection);

    revision = OverlayRevision();
    Form.reset();  // frees the button with it
    EXPECT_EQ(other.GetControl(), nullptr);
    EXPECT_TRUE(OverlayOutlines().empty());
    EXPECT_NE(OverlayRevision(), revision);
    other.SetControl(nullptr);
}
