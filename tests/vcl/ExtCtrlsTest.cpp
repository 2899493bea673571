/*
 * Checks where panels, splitters, tool bars, images and forms place themselves and their children,
 * mostly by setting properties and comparing the resulting rectangles in pixels. Where the user
 * has a part, a THeadlessDriver queues the input and Application->ProcessMessages carries it out
 * before the results are read. Screen and Application are shared by the tests, so forms are hidden
 * or released again and a changed desktop size is put back.
 */
#include <gtest/gtest.h>

#include "rtl/SysUtils.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/Printers.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/ToolBar.h"

TEST(Panel, AlignedChildrenShareWhatTheBevelsAndBorderLeave) {
    // Each bevel other than bvNone takes BevelWidth from every side, and the border adds its own
    // width. Two bevels of 1 and a border of 3 inset the child by 5, so 100 by 50 leaves {5, 5,
    // 95, 45}.
    struct Case {
        TBevelCut Outer, Inner;
        int BevelWidth, BorderWidth;
        TRect Client;
    } cases[] = {
        {bvNone, bvNone, 1, 0, {0, 0, 100, 50}},
        {bvRaised, bvNone, 1, 0, {1, 1, 99, 49}},
        {bvLowered, bvRaised, 2, 0, {4, 4, 96, 46}},
        {bvRaised, bvLowered, 1, 3, {5, 5, 95, 45}},
    };
    for (const Case& c : cases) {
        TPanel panel(nullptr);
        panel.SetBounds(0, 0, 100, 50);
        auto* child = new TPanel(nullptr);
        child->SetParent(&panel);
        // Aligned before the bevels and border are set, so the child must be laid out again as
        // those properties change.
        child->SetAlign(alClient);
        panel.SetBevelOuter(c.Outer);
        panel.SetBevelInner(c.Inner);
        panel.SetBevelWidth(c.BevelWidth);
        panel.SetBorderWidth(c.BorderWidth);
        EXPECT_EQ(child->BoundsRect(), c.Client);
    }
}

namespace {
// A tree, a splitter and a list as the viewer has them, 600 wide.
struct SplitterTest : testing::Test {
    TForm Form{nullptr};
    // Add uses Form, so Form has to stay declared above the members that call it.
    TPanel* Tree = Add(alLeft, 0, 200);
    TSplitter* Splitter = new TSplitter(&Form);
    TPanel* List = Add(alClient, 300, 10);

    SplitterTest() {
        Form.SetBorderStyle(bsNone);
        Form.SetBounds(0, 0, 600, 400);
        // Placed at the tree's right edge before it gets its parent, so that it is lined up after
        // the tree and not before it. With a width of 4 the list then starts at 204.
        Splitter->SetLeft(200);
        Splitter->SetWidth(4);
        Splitter->SetParent(&Form);
    }
    TPanel* Add(TAlign align, int left, int width) {
        auto* p = new TPanel(&Form);
        p->SetBounds(left, 0, width, 10);
        p->SetParent(&Form);
        p->SetAlign(align);
        return p;
    }
};
}  // namespace

TEST_F(SplitterTest, DraggingResizesTheControlBesideItWithinTheMinimumSizes) {
    ASSERT_EQ(Splitter->ResizedControl(), Tree);
    struct Case {
        int Drag;
        // The drags add up, as the form is not reset between cases: 200 + 50 gives 250, then -300
        // stops at the minimum of 30. A drag of 1000 stops at 566, where the list still has its
        // own 30 beside the 4 of the splitter, and a drag of 0 changes nothing.
        int TreeWidth;
    } cases[] = {{50, 250}, {-300, 30}, {1000, 600 - 4 - 30}, {0, 600 - 4 - 30}};
    THeadlessDriver driver;
    Form.Show();
    for (const Case& c : cases) {
        driver.DragSplitter(Splitter, c.Drag);
        Application->ProcessMessages();
        EXPECT_EQ(Tree->GetWidth(), c.TreeWidth) << c.Drag;
        EXPECT_EQ(Splitter->GetLeft(), c.TreeWidth);
        EXPECT_EQ(List->GetLeft(), c.TreeWidth + 4);
    }
    Form.Hide();
}

TEST(ToolBar, ButtonsGoLeftToRightAndSeparatorsKeepTheirWidth) {
    TToolBar bar(nullptr);
    bar.SetAutoSize(true);
    bar.SetButtonHeight(30);
    std::vector<TToolButton*> buttons;
    for (TToolButtonStyle style : {tbsButton, tbsSeparator, tbsCheck, tbsSeparator, tbsButton}) {
        auto* b = new TToolButton(&bar);
        b->SetParent(&bar);
        b->SetStyle(style);
        buttons.push_back(b);
    }
    buttons[3]->SetWidth(12);
    // The buttons are 30 high with 1 pixel above and below, which makes the bar 32.
    EXPECT_EQ(bar.GetHeight(), 32);
    // Buttons are 23 wide and a separator 8 unless set, as the fourth is to 12. The left edges add
    // up to 0, 23, 31, 54 and 66.
    std::vector<TRect> expected{{0, 1, 23, 31}, {23, 1, 31, 31}, {31, 1, 54, 31}, {54, 1, 66, 31}, {66, 1, 89, 31}};
    for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->BoundsRect(), expected[i]) << i;
    // A hidden button gives up its room but still counts as a button of the bar. A deleted one
    // leaves the bar altogether, so the count drops to 4 and the check button moves to index 1.
    buttons[0]->Hide();
    EXPECT_EQ(buttons[1]->GetLeft(), 0);
    delete buttons[1];
    EXPECT_EQ(buttons[2]->GetLeft(), 0);
    EXPECT_EQ(bar.GetButtonCount(), 4);
    EXPECT_EQ(bar.GetButton(1), buttons[2]);
    // A check button without an action keeps its own pressed state.
    buttons[2]->Click();
    EXPECT_TRUE(buttons[2]->GetDown());
}

TEST(Image, AutoSizeTakesThePicturesSize) {
    TImage image(nullptr);
    TPicture picture;
    // The header means 3 wide, 2 high, one colour and one character a pixel.
    picture.GetBitmap()->SetPixmap(ReadXpm({"3 2 1 1", ". c None", "...", "..."}));
    image.SetPicture(&picture);
    // Without AutoSize the image keeps its initial width, although the picture is only 3 wide.
    EXPECT_EQ(image.GetWidth(), 105);
    image.SetAutoSize(true);
    EXPECT_EQ(image.BoundsRect(), (TRect{0, 0, 3, 2}));
}

TEST(Forms, NonClientPartsSurroundTheClientArea) {
    // Origin includes the form's position of (10, 20). A sizeable border takes 4 on each side and
    // the caption 19, so the client area starts at (14, 43) and is 300 - 8 = 292 by 200 - 27 =
    // 173. A menu takes another 19 from the top, even on a form without a border.
    struct Case {
        TFormBorderStyle Border;
        bool Menu;
        TRect Client;
        TPoint Origin;
    } cases[] = {
        {bsSizeable, false, {0, 0, 292, 173}, {14, 43}}, {bsSizeable, true, {0, 0, 292, 154}, {14, 62}},
        {bsDialog, false, {0, 0, 294, 175}, {13, 42}},   {bsToolWindow, false, {0, 0, 294, 178}, {13, 39}},
        {bsNone, true, {0, 0, 300, 181}, {10, 39}},
    };
    for (const Case& c : cases) {
        TForm form(nullptr);
        form.SetBorderStyle(c.Border);
        form.SetBounds(10, 20, 300, 200);
        if (c.Menu) {
            auto* menu = new TMainMenu(&form);
            menu->GetItems()->Add(new TMenuItem(&form));
            form.SetMenu(menu);
        }
        EXPECT_EQ(form.GetClientRect(), c.Client) << c.Border;
        EXPECT_EQ(form.ClientOrigin(), c.Origin) << c.Border;
        // Setting the client size must grow the form by its border, caption and menu, so that
        // exactly 100 by 50 is left inside.
        form.SetClientWidth(100);
        form.SetClientHeight(50);
        EXPECT_EQ(form.GetClientRect(), (TRect{0, 0, 100, 50})) << c.Border;
    }
}

TEST(Forms, CentredOnTheDesktopOrOverTheOwnerWhenShown) {
    Screen->SetDesktopSize(1000, 800);
    TForm owner(nullptr);
    owner.SetBounds(100, 100, 400, 300);
    // On the desktop the form goes to ((1000 - 100) / 2, (800 - 50) / 2) = (450, 375). Over the
    // owner it goes to (100 + 150, 100 + 125) = (250, 225). An owner that is not shown cannot be
    // centred on, and the desktop is used instead.
    struct Case {
        TPosition Position;
        bool OwnerShown;
        TPoint At;
    } cases[] = {
        {poDesigned, true, {5, 5}},
        {poScreenCenter, true, {450, 375}},
        {poOwnerFormCenter, true, {250, 225}},
        {poOwnerFormCenter, false, {450, 375}},
    };
    for (const Case& c : cases) {
        owner.SetVisible(c.OwnerShown);
        TForm form(&owner);
        form.SetBounds(5, 5, 100, 50);
        form.SetPosition(c.Position);
        form.Show();
        EXPECT_EQ((TPoint{form.GetLeft(), form.GetTop()}), c.At) << c.Position;
        form.Hide();
    }
    owner.Hide();
    // The desktop size belongs to the shared Screen, so it must not stay changed for later tests.
    Screen->SetDesktopSize(1280, 800);
}

TEST(Forms, CloseHidesAndAReleasedFormIsFreedOnceTheMessageIsHandled) {
    THeadlessDriver driver;
    auto* form = new TForm(Application);
    form->Show();
    driver.CloseForm(form);
    Application->ProcessMessages();
    EXPECT_FALSE(form->GetVisible());
    EXPECT_EQ(Screen->GetActiveForm(), nullptr);

    // Closing only hid the form, so the same object can be shown again.
    form->Show();
    form->Release();
    // Release does not delete at once, so the form can still be used here.
    EXPECT_EQ(form->GetOwner(), Application);
    // Queues a harmless message, so that there is one to handle and the form is freed after it.
    driver.Hover(nullptr);
    Application->ProcessMessages();  // freed once the message is handled
    // The pointer is now only compared, never followed, as the form no longer exists.
    for (int i = 0; i < Application->GetComponentCount(); ++i) EXPECT_NE(Application->GetComponent(i), form);
    for (int i = 0; i < Screen->GetFormCount(); ++i) EXPECT_NE(Screen->GetForm(i), form);
}
