/*
 * Checks that an input capture installed on Application is offered input before a modal form can
 * refuse it and before a control's handler can run, and that input it takes goes no further. The
 * fixture shows a form whose button counts its clicks, and keeps a recording capture installed for
 * the length of a test. The driven tests post input in one step and look at its effect in a later
 * step or once the loop has ended, since nothing has been handled while the posting step still
 * runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/HeadlessDriver.h"
#include "tests/support/Printers.h"
#include "tests/vcl/SampleForm.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

using TKind = TInputMessage::TKind;

// Takes clicks made with Ctrl+Shift held, and every key while Grabbing.
struct TRecordingCapture : TInputCapture {
    bool Grabbing = false;
    std::vector<TInputMessage> Taken;

    static bool CtrlShift(TShiftState shift) { return shift.Contains(ssCtrl) && shift.Contains(ssShift); }
    bool CapturesPointer(TShiftState shift) const override { return Grabbing || CtrlShift(shift); }
    bool TakeInput(const TInputMessage& message) override {
        // The shift state travels in the message as bits, so it is turned back into a set before
        // the same test as for the pointer.
        const bool click = message.Kind == TKind::imClick && CtrlShift(TShiftState::FromBits(message.Shift));
        const bool key = Grabbing && message.Kind == TKind::imKey;
        // Records exactly what it takes, so the size of Taken is also the number of messages kept
        // from the controls.
        if (click || key) Taken.push_back(message);
        return click || key;
    }
};

TInputMessage CtrlShiftClick(TControl* control) {
    TInputMessage message = InputMessage(TKind::imClick, control, 1, 1);
    message.Shift = TShiftState{ssCtrl, ssShift}.Bits();
    return message;
}

struct InputCaptureTest : testing::Test {
    InputCaptureTest() {
        Button->SetParent(Main->Panel1);
        Main->Hook = [this](TObject*) { ++Clicks; };
        Button->OnClick = TNotifyEvent(Main.get(), &TSampleForm::HookEvent);
        Box->SetBounds(50, 50, 100, 80);
        Main->Show();
        Before = Application->SetInputCapture(&Capture);
    }
    // Runs before the members are destroyed, so Application has let go of Capture by the time it
    // dies.
    ~InputCaptureTest() override { Application->SetInputCapture(Before); }

    std::unique_ptr<TSampleForm> Main{new TSampleForm(nullptr)};
    TButton* Button{new TButton(Main.get())};
    std::unique_ptr<TForm> Box{new TForm(nullptr)};
    TRecordingCapture Capture;
    TInputCapture* Before = nullptr;
    int Clicks = 0;
};

}  // namespace

TEST_F(InputCaptureTest, TheCaptureSeesInputBeforeAModalFormRefusesIt) {
    THeadlessDriver driver;
    driver
        .Then([&](THeadlessDriver& d) {
            ASSERT_EQ(Screen->GetModalForm(), Box.get());
            d.Post(CtrlShiftClick(Button));  // on the form below the modal one: taken
            d.Click(Button);                 // a plain click: not taken, and refused as ever
        })
        .Then([&](THeadlessDriver& d) {
            EXPECT_EQ(Capture.Taken.size(), 1u);
            EXPECT_EQ(Clicks, 0);
            Capture.Grabbing = true;
            d.Key(VK_ESCAPE);  // taken: the modal box stays open
        })
        .Then([&](THeadlessDriver& d) {
            EXPECT_TRUE(Box->GetVisible());
            ASSERT_EQ(Capture.Taken.size(), 2u);
            EXPECT_EQ(Capture.Taken[1].Key, VK_ESCAPE);
            Capture.Grabbing = false;
            // No longer grabbed, this Escape reaches the box and closes it, which is why ShowModal
            // returns mrCancel and Taken stays at two.
            d.Key(VK_ESCAPE);
        });
    EXPECT_EQ(Box->ShowModal(), mrCancel);
    EXPECT_EQ(driver.PendingSteps(), 0);
    EXPECT_EQ(Capture.Taken.size(), 2u);
}

TEST_F(InputCaptureTest, TheCaptureTakesAClickThatWouldRunAHandler) {
    THeadlessDriver driver;
    driver.Then([&](THeadlessDriver& d) {
        d.Post(CtrlShiftClick(Button));
        d.Click(Button);
    });
    driver.Run();
    EXPECT_EQ(Capture.Taken.size(), 1u);
    EXPECT_EQ(Clicks, 1);  // the plain click only
}

TEST_F(InputCaptureTest, ItSaysWhenThePointerIsCapturedAndComesOffAgain) {
    EXPECT_FALSE(Application->CapturesPointer({}));
    EXPECT_TRUE(Application->CapturesPointer({ssCtrl, ssShift}));
    Capture.Grabbing = true;
    EXPECT_TRUE(Application->CapturesPointer({}));
    // Installing a capture returns the one it replaces; the fixture relies on this to put the
    // earlier one back.
    EXPECT_EQ(Application->SetInputCapture(nullptr), &Capture);
    EXPECT_FALSE(Application->CapturesPointer({ssCtrl, ssShift}));
    Application->SetInputCapture(&Capture);
}
