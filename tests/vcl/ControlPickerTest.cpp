/*
 * Drives the control picker through its two ways in: pick mode, entered by Start, and Ctrl+Shift
 * clicks outside it. Input is posted as messages from a headless driver's steps, and the results
 * come back through the OnPick and OnCancel callbacks, which the fixture records. Most checks on a
 * message wait for the following step, once the posted input has been handled. The tests also
 * cover controls that ordinary input cannot reach, a control freed during picking, and a picker
 * destroyed in pick mode.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/HeadlessDriver.h"
#include "tests/support/Printers.h"
#include "tests/vcl/SampleForm.h"
#include "vcl/ControlPicker.h"
#include "vcl/Menus.h"

namespace {

using TKind = TInputMessage::TKind;

// The message is aimed at the control itself, at point 3, 3 with it, so a test needs no screen
// coordinates.
TInputMessage At(TKind kind, TControl* control, TShiftState shift = {}) {
    TInputMessage message = InputMessage(kind, control, 3, 3);
    message.Shift = shift.Bits();
    return message;
}

// The exact set that picks outside pick mode: with ssAlt added, the click goes to the control as
// usual.
const TShiftState CtrlShift{ssCtrl, ssShift};

std::vector<AnsiString> Captions(const TPopupMenu& menu) {
    std::vector<AnsiString> captions;
    for (int i = 0; i < menu.GetItems()->GetCount(); ++i) captions.push_back(menu.GetItems()->GetItem(i)->GetCaption());
    return captions;
}

// The sample form below a modal box, and a picker that records its picks.
struct ControlPickerTest : testing::Test {
    // OkButton starts disabled, so a pick of it shows that the picker ignores the enabled state.
    // Tests that need its OnClick to run enable it first.
    ControlPickerTest() {
        Main->Hook = [this](TObject*) { ++Clicks; };
        Main->OkButton->OnClick = TNotifyEvent(Main.get(), &TSampleForm::HookEvent);
        Main->OkButton->SetEnabled(false);
        Main->Show();
        Box->SetBounds(600, 400, 100, 80);
        Picker->OnPick = [this](TControl* control) { Picks.push_back(control); };
        Picker->OnCancel = [this] { ++Cancels; };
    }

    // Runs the steps inside the box's modal loop.
    void InModalBox(std::function<void(THeadlessDriver&)> first, std::function<void(THeadlessDriver&)> second,
                    std::function<void(THeadlessDriver&)> third = {}) {
        // The steps are queued before ShowModal, which does not return until the box is closed. No
        // step left pending proves that the checks inside the lambdas did run.
        THeadlessDriver driver;
        driver.Then(std::move(first)).Then(std::move(second));
        if (third) driver.Then(std::move(third));
        Box->ShowModal();
        EXPECT_EQ(driver.PendingSteps(), 0);
    }

    // Members are destroyed in reverse order, so the picker goes before the two forms it may still
    // refer to.
    std::unique_ptr<TSampleForm> Main{new TSampleForm(nullptr)};
    std::unique_ptr<TForm> Box{new TForm(nullptr)};
    std::unique_ptr<TControlPicker> Picker{new TControlPicker};
    std::vector<TControl*> Picks;
    int Cancels = 0;
    int Clicks = 0;
};

}  // namespace

TEST_F(ControlPickerTest, PickModeOutlinesTheControlUnderThePointerAndAClickPicksIt) {
    InModalBox(
        [&](THeadlessDriver& d) {
            Picker->Start();
            EXPECT_EQ(Screen->GetCursor(), crCross);
            d.Post(At(TKind::imHover, Main->OkButton));  // disabled, on the form below the modal box
        },
        [&](THeadlessDriver& d) {
            EXPECT_EQ(Picker->GetHovered(), Main->OkButton);
            ASSERT_EQ(OverlayOutlines().size(), 1u);
            EXPECT_EQ(OverlayOutlines()[0].Label, "TButton OkButton 75 \u00d7 25");
            // A key other than Esc must not end pick mode: the click posted after it still has to
            // pick.
            d.Key('A');
            d.Post(At(TKind::imClick, Main->OkButton));
        });
    EXPECT_EQ(Picks, (std::vector<TControl*>{Main->OkButton}));
    EXPECT_FALSE(Picker->Picking());
    EXPECT_EQ(Screen->GetCursor(), crDefault);
    EXPECT_TRUE(OverlayOutlines().empty());
    EXPECT_EQ(Cancels, 0);
}

TEST_F(ControlPickerTest, EscEndsPickModeWithoutAPickAndTheKeysReachNoForm) {
    // Enabled, so that in the second step only the modal box stands between the click and OnClick.
    // Clicks staying at 0 then shows both that the modal block holds and that pick mode is over.
    Main->OkButton->SetEnabled(true);
    InModalBox(
        [&](THeadlessDriver& d) {
            Picker->Start();
            d.Post(At(TKind::imHover, Main->Memo1));
            d.Key(VK_ESCAPE);  // would close the modal box
        },
        [&](THeadlessDriver& d) {
            EXPECT_TRUE(Box->GetVisible());
            EXPECT_FALSE(Picker->Picking());
            EXPECT_TRUE(OverlayOutlines().empty());
            d.Post(At(TKind::imClick, Main->OkButton));  // after pick mode: refused as ever
        });
    EXPECT_EQ(Cancels, 1);
    EXPECT_TRUE(Picks.empty());
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ControlPickerTest, CtrlShiftClicksPickAtOnceOutsidePickMode) {
    Main->OkButton->SetEnabled(true);
    THeadlessDriver driver;
    driver.Then([&](THeadlessDriver& d) {
        // Of these three clicks the first becomes a pick and never reaches OnClick; the other two
        // do, hence one pick and two Clicks.
        d.Post(At(TKind::imClick, Main->OkButton, CtrlShift));
        d.Post(At(TKind::imClick, Main->OkButton, {ssCtrl, ssShift, ssAlt}));  // another gesture: a plain click
        d.Post(At(TKind::imClick, Main->OkButton));
    });
    driver.Run();
    EXPECT_EQ(Picks, (std::vector<TControl*>{Main->OkButton}));
    EXPECT_EQ(Clicks, 2);
}

TEST_F(ControlPickerTest, ARightClickListsTheControlsUnderThePointerToPickFrom) {
    const struct {
        const char* Why;
        bool InPickMode;
    } cases[] = {{"in pick mode", true}, {"with Ctrl+Shift", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Both cases share one fixture, so the pick of the first must not count in the second.
        Picks.clear();
        InModalBox(
            [&](THeadlessDriver& d) {
                if (c.InPickMode) Picker->Start();
                d.Post(At(TKind::imRightClick, Main->OkButton, c.InPickMode ? TShiftState{} : CtrlShift));
            },
            [&](THeadlessDriver& d) {
                TPopupMenu* menu = Picker->GetControlsMenu();
                ASSERT_NE(menu, nullptr);
                EXPECT_EQ(Captions(*menu),
                          (std::vector<AnsiString>{"TButton OkButton", "TPanel Panel1", "TSampleForm SampleForm"}));
                // The menu lists the deepest control first and the form last, so item 1 is the
                // panel around the button.
                d.ChooseMenu(menu->GetItems()->GetItem(1));
            });
        EXPECT_EQ(Picks, (std::vector<TControl*>{Main->Panel1}));
        EXPECT_FALSE(Picker->Picking());
    }
}

TEST_F(ControlPickerTest, AControlFreedWhilePickingIsForgotten) {
    InModalBox(
        [&](THeadlessDriver& d) {
            Picker->Start();
            d.Post(At(TKind::imHover, Main->OkButton));
            d.Post(At(TKind::imRightClick, Main->OkButton));
        },
        [&](THeadlessDriver& d) {
            ASSERT_NE(Picker->GetControlsMenu(), nullptr);
            // Item 0 stands for the button. It is fetched before the delete and chosen after it,
            // so the menu item must outlive its control and lead to no pick.
            TMenuItem* buttonItem = Picker->GetControlsMenu()->GetItems()->GetItem(0);
            delete Main->OkButton;
            // Hover and outline are checked straight after the delete, with no message handled in
            // between: the picker must let go of the control as it dies.
            EXPECT_EQ(Picker->GetHovered(), nullptr);
            EXPECT_TRUE(OverlayOutlines().empty());
            d.ChooseMenu(buttonItem);
        },
        [&](THeadlessDriver&) { EXPECT_TRUE(Picks.empty()); });
    EXPECT_TRUE(Picker->Picking()) << "choosing a freed control picks nothing";
}

TEST_F(ControlPickerTest, APickerThatGoesGivesTheCaptureAndTheCursorBack) {
    Picker->Start();
    // Destroyed while still picking, so the destructor itself has to undo what Start set up.
    Picker.reset();
    EXPECT_EQ(Application->GetInputCapture(), nullptr);
    EXPECT_EQ(Screen->GetCursor(), crDefault);
    EXPECT_FALSE(Application->CapturesPointer({}));
}
