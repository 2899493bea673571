/*
 * Drives the application's message loop with scripted input to check modal forms, dialog keys,
 * exceptions, timers, popup menus, hints, focus and form messages. Steps queued with Then run as
 * the loop asks for input, so what one step posts is checked in the next; a final check of
 * PendingSteps or a flag shows that the script was played to its end. Hook and OtherHook on the
 * sample form let a test put a lambda behind an event. Application and Screen are shared by the
 * tests, so a test that changes an Application setting puts it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "rtl/SysUtils.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/Printers.h"
#include "tests/vcl/SampleForm.h"
#include "vcl/Dialogs.h"

namespace {

// The form is a fixture member, so it outlives the locals of a test body, including the forms it
// owns there.
struct ApplicationTest : testing::Test {
    std::unique_ptr<TSampleForm> Form{new TSampleForm(Application)};

    // A button on the sample form whose click runs `hook`.
    TButton* HookButton(std::function<void(TObject*)> hook) {
        // An event takes an object and a member function, not a lambda, so the lambda is stored in
        // the form and HookEvent calls it. There is one Hook per form: a second call, or setting
        // Hook directly, replaces what the first button runs.
        Form->Hook = std::move(hook);
        auto* button = new TButton(Form.get());
        button->SetParent(Form->Panel1);
        button->OnClick = TNotifyEvent(Form.get(), &TSampleForm::HookEvent);
        return button;
    }
};

int Count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

}  // namespace

TEST_F(ApplicationTest, ModalLoopsNestAndOnlyTheTopOneTakesInput) {
    // The sample form owns the box as well, but this pointer is destroyed at the end of the test
    // body, before the form, so the box is freed once.
    std::unique_ptr<TForm> box;
    TModalResult boxResult = mrNone;
    // The box is opened from inside a click handler, so its loop runs nested in the form's own.
    // boxResult is set only when the inner loop has returned.
    TButton* open = HookButton([&](TObject*) {
        box = std::make_unique<TForm>(Form.get());
        box->SetPosition(poOwnerFormCenter);
        // Only the size survives, as centring replaces the position: left is 60 + (400 - 100) / 2
        // = 210 and top is 75 + (300 - 80) / 2 = 185.
        box->SetBounds(0, 0, 100, 80);
        auto* ok = new TButton(box.get());
        ok->SetParent(box.get());
        ok->SetDefault(true);
        ok->SetModalResult(mrOk);
        boxResult = box->ShowModal();
    });
    THeadlessDriver driver;
    driver
        .Then([&](THeadlessDriver& d) {
            EXPECT_EQ(d.ActiveForm(), Form.get());
            EXPECT_EQ(Count(Form->Log, "Activate"), 1);
            d.Click(open);
        })
        .Then([&](THeadlessDriver& d) {
            ASSERT_EQ(d.ActiveForm(), box.get());
            EXPECT_EQ(Screen->GetModalForm(), box.get());
            // Centred over its owner: the sample form is 400 x 300 at 60, 75.
            EXPECT_EQ(box->BoundsRect(), (TRect{210, 185, 310, 265}));
            d.Click(Form->OkButton);  // a form under the modal one: dropped
            d.Key(VK_ESCAPE, {}, Form.get());
        })
        .Then([&](THeadlessDriver& d) {
            EXPECT_EQ(Form->GetModalResult(), mrNone);
            // Escape makes the form log "Close" when it may take input, as the last step shows, so
            // the entry must be absent here.
            EXPECT_TRUE(Form->Log.empty() || Form->Log.back() != "Close");
            // Sent without naming a form, so it goes to the box, where Enter clicks the Default
            // button.
            d.Key(VK_RETURN);
        })
        .Then([&](THeadlessDriver& d) {
            EXPECT_EQ(boxResult, mrOk);
            EXPECT_FALSE(box->GetVisible());
            EXPECT_EQ(d.ActiveForm(), Form.get());
            EXPECT_EQ(Count(Form->Log, "Activate"), 2);  // again when the box closed
            d.Key(VK_ESCAPE);                            // the Close item's shortcut
        });
    // The script has to be queued before this call, which does not return until the form closes.
    // Every step above runs inside it.
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_FALSE(Form->GetVisible());
    EXPECT_EQ(Form->Log.back(), "Close");
    EXPECT_EQ(driver.PendingSteps(), 0);
    EXPECT_EQ(Screen->GetModalForm(), nullptr);
}

TEST_F(ApplicationTest, InputEndingEndsEveryModalLoopWithCancel) {
    std::unique_ptr<TForm> box;
    TModalResult boxResult = mrNone;
    TButton* open = HookButton([&](TObject*) {
        box = std::make_unique<TForm>(nullptr);
        boxResult = box->ShowModal();
    });
    THeadlessDriver driver;
    // The only step: after it the input is exhausted with two modal loops running. The box's loop
    // returns first, inside the click handler, then the form's.
    driver.Then([&](THeadlessDriver& d) { d.Click(open); });
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_EQ(boxResult, mrCancel);
    EXPECT_TRUE(Application->GetTerminated());
}

// Anything the loop runs may free the modal form (here a timer): its loop
// ends with mrCancel without touching it, and the form under it takes over.
TEST_F(ApplicationTest, AModalFormFreedWhileItsLoopRunsEndsTheLoop) {
    // A plain pointer, because the timer's handler deletes the box; a smart pointer would free it
    // a second time.
    TForm* box = nullptr;
    TModalResult boxResult = mrNone;
    auto* timer = new TTimer(Form.get());
    // Kept off until the box is about to open, so it cannot fire while box is still null.
    timer->SetEnabled(false);
    timer->OnTimer = TNotifyEvent(Form.get(), &TSampleForm::OtherHookEvent);
    Form->OtherHook = [&](TObject*) {
        // Switched off before the delete, since box is not reset and a second firing would delete
        // it again.
        timer->SetEnabled(false);
        delete box;
    };
    TButton* open = HookButton([&](TObject*) {
        box = new TForm(Form.get());
        timer->SetEnabled(true);
        boxResult = box->ShowModal();
    });
    THeadlessDriver driver;
    driver.Then([&](THeadlessDriver& d) { d.Click(open); })
        .Then([&](THeadlessDriver& d) {
            ASSERT_EQ(Screen->GetModalForm(), box);
            // Moves the driver's clock on by exactly one interval, which makes the timer due in
            // the box's loop.
            d.AdvanceTime(timer->GetInterval());
        })
        .Then([&](THeadlessDriver& d) {
            EXPECT_EQ(boxResult, mrCancel);
            EXPECT_EQ(Screen->GetModalForm(), Form.get());
            EXPECT_EQ(d.ActiveForm(), Form.get());
            // The form is modal again, so its Close shortcut ends the outer loop.
            d.Key(VK_ESCAPE);
        });
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_EQ(driver.PendingSteps(), 0);
    EXPECT_EQ(Screen->GetModalForm(), nullptr);
}

TEST_F(ApplicationTest, ShowModalOfAVisibleFormIsRefused) {
    Form->Show();
    // The exception comes in place of a loop, so no driver is needed to end one.
    EXPECT_THROW(Form->ShowModal(), EInvalidOperation);
    Form->Hide();
}

TEST(DialogKeys, EnterEscTabAndSpaceReachTheRightButton) {
    // The keys count from the edit box, with the tab order edit, OK, Cancel, Retry. Three Tabs
    // reach Retry, and Enter then clicks it and not the Default button; two Tabs reach Cancel;
    // Shift+Tab from the edit box wraps round to Retry.
    struct Case {
        const char* Name;
        std::vector<std::pair<std::uint16_t, TShiftState>> Keys;
        TModalResult Expected;
    } cases[] = {
        {"Enter: the Default button", {{VK_RETURN, {}}}, mrOk},
        {"Esc: the Cancel button", {{VK_ESCAPE, {}}}, mrCancel},
        {"Enter on a focused button: that button",
         {{VK_TAB, {}}, {VK_TAB, {}}, {VK_TAB, {}}, {VK_RETURN, {}}},
         mrRetry},
        {"Shift+Tab goes backwards", {{VK_TAB, TShiftState{ssShift}}, {VK_SPACE, {}}}, mrRetry},
        {"Space on a focused button", {{VK_TAB, {}}, {VK_TAB, {}}, {VK_SPACE, {}}}, mrCancel},
    };
    for (const Case& c : cases) {
        TForm dialog(nullptr);
        auto* edit = new TEdit(&dialog);
        edit->SetParent(&dialog);
        // The order of these calls sets the tab order that the cases rely on.
        auto add = [&](TModalResult result, bool isDefault, bool cancel) {
            auto* b = new TButton(&dialog);
            b->SetParent(&dialog);
            b->SetModalResult(result);
            b->SetDefault(isDefault);
            b->SetCancel(cancel);
        };
        add(mrOk, true, false);
        add(mrCancel, false, true);
        add(mrRetry, false, false);
        THeadlessDriver driver;
        driver.Then([&](THeadlessDriver& d) {
            // If the focus started elsewhere, the Tab counts in the cases would land on other
            // buttons.
            EXPECT_EQ(dialog.GetActiveControl(), edit) << c.Name;
            for (auto [key, shift] : c.Keys) d.Key(key, shift);
        });
        EXPECT_EQ(dialog.ShowModal(), c.Expected) << c.Name;
    }
}

TEST_F(ApplicationTest, ExceptionsInHandlersReachTheErrorBoxAndTheLoopGoesOn) {
    // The three cases are an exception of the library, a standard one and a thrown int. The int
    // carries no message, so a fixed text stands in for it.
    struct Case {
        std::function<void()> Throw;
        const char* Text;
    } cases[] = {
        {[] { throw EConvertError("'x' is not a number"); }, "'x' is not a number"},
        {[] { throw std::runtime_error("out of memory, nearly"); }, "out of memory, nearly"},
        {[] { throw 42; }, "An unexpected error occurred"},
    };
    std::size_t next = 0;
    // The index moves on before the throw, so the next click raises the next case.
    TButton* failing = HookButton([&](TObject*) { cases[next++].Throw(); });
    Form->Show();
    std::vector<AnsiString> shown;
    THeadlessDriver driver;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        driver.Then([&](THeadlessDriver& d) { d.Click(failing); }).Then([&](THeadlessDriver& d) {
            auto* box = dynamic_cast<TMessageForm*>(d.ActiveForm());
            // A failed ASSERT leaves just this lambda, not the test, which is why the number of
            // texts is checked again at the end.
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->GetDlgType(), mtError);
            EXPECT_EQ(box->GetCaption(), Application->GetTitle());
            shown.push_back(box->GetMessageLabel()->GetCaption());
            // Closes the error box through its button; left open, it would stay the active form in
            // the next step.
            d.Key(VK_RETURN);
        });
    // Set by a step queued after the three errors, so it shows that the loop outlived them.
    bool lastStepRan = false;
    driver.Then([&](THeadlessDriver& d) {
        lastStepRan = true;
        EXPECT_EQ(d.ActiveForm(), Form.get());
    });
    driver.Run();
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], cases[i].Text);
    EXPECT_TRUE(lastStepRan);
}

TEST_F(ApplicationTest, AnAbortIsSilentAndOnExceptionTakesTheRestInPlaceOfTheBox) {
    int step = 0;
    TButton* failing = HookButton([&](TObject*) {
        // The counter goes up before the throw: the first click aborts, the second raises the
        // error that is to be recorded.
        if (step++ == 0) throw EAbort("quiet");
        throw std::logic_error("told");
    });
    Form->Show();
    Application->OnException = TExceptionEvent(Form.get(), &TSampleForm::RecordException);
    THeadlessDriver driver;
    driver.Then([&](THeadlessDriver& d) { d.Click(failing); })
        .Then([&](THeadlessDriver& d) {
            EXPECT_EQ(d.ActiveForm(), Form.get());  // no box for the abort
            d.Click(failing);
        })
        .Then([&](THeadlessDriver& d) { EXPECT_EQ(d.ActiveForm(), Form.get()); });
    driver.Run();
    // The application outlives this test, and the handler points into the form, so it has to be
    // cleared before the form is freed.
    Application->OnException = TExceptionEvent();
    // There is no entry for the abort, so OnException is not called for it either.
    EXPECT_EQ(Form->Log, (std::vector<std::string>{"Activate", "Exception told"}));
}

TEST_F(ApplicationTest, TimersFireWhenDueByTheSourcesClock) {
    int fired = 0;
    auto* timer = new TTimer(Form.get());
    Form->Hook = [&](TObject* sender) {
        EXPECT_EQ(sender, timer);
        ++fired;
    };
    timer->OnTimer = TNotifyEvent(Form.get(), &TSampleForm::HookEvent);
    THeadlessDriver driver;
    driver
        .Then([&](THeadlessDriver& d) {
            // LastTimeout is how long the loop was ready to wait for input, which is the time left
            // until the next timer is due. The timer's interval was not set, so this also shows
            // its default of 1000.
            EXPECT_EQ(d.LastTimeout(), 1000);
            d.AdvanceTime(999);
        })
        .Then([&](THeadlessDriver& d) {
            EXPECT_EQ(fired, 0);
            // 999 of the 1000 have passed, so 1 is left and nothing has fired.
            EXPECT_EQ(d.LastTimeout(), 1);
            d.AdvanceTime(1);
        })
        .Then([&](THeadlessDriver& d) {
            EXPECT_EQ(fired, 1);
            EXPECT_EQ(d.LastTimeout(), 1000);
            d.AdvanceTime(5000);  // late: fires once, then counts from now
        })
        .Then([&](THeadlessDriver&) {
            // Five intervals went by at once, but the count goes from 1 to 2: missed ticks are not
            // made up.
            EXPECT_EQ(fired, 2);
            // With no timer running there is nothing to wake up for, and the next timeout is -1, a
            // wait without limit.
            timer->SetEnabled(false);
        })
        .Then([&](THeadlessDriver& d) { EXPECT_EQ(d.LastTimeout(), -1); });
    driver.Run();
    EXPECT_EQ(fired, 2);
}

TEST_F(ApplicationTest, RightClickOpensThePopupMenuUntilAChoiceOrADismissal) {
    Form->Show();
    THeadlessDriver driver;
    // Then holds the input that ends the menu, and Chosen tells whether an item's handler should
    // run as well.
    struct Case {
        const char* Name;
        std::function<void(THeadlessDriver&)> Then;
        bool Chosen;
    } cases[] = {
        {"an item chosen", [&](THeadlessDriver& d) { d.ChooseMenu(Form->SelectAll1); }, true},
        {"dismissed", [](THeadlessDriver& d) { d.DismissMenu(); }, false},
        {"a click elsewhere", [&](THeadlessDriver& d) { d.Click(Form->Memo1); }, false},
    };
    for (const Case& c : cases) {
        // Drops the "Activate" from Show and the entries of the round before, so the log can be
        // compared whole.
        Form->Log.clear();
        // A tool button has no popup menu of its own: its tool bar's opens.
        driver.Then([&](THeadlessDriver& d) { d.RightClick(Form->ToolButton3, 5, 6); }).Then([&](THeadlessDriver& d) {
            EXPECT_EQ(TPopupMenu::OpenMenu(), Form->PopupMenu1) << c.Name;
            // The menu opens in screen coordinates, so the click at 5, 6 in the button is added to
            // the button's origin.
            TPoint origin = Form->ToolButton3->ClientOrigin();
            EXPECT_EQ(TPopupMenu::OpenPoint(), (TPoint{origin.X + 5, origin.Y + 6})) << c.Name;
            // The menu belongs to the tool bar, yet the component recorded is the button that was
            // clicked, so a handler can tell what it was opened on.
            EXPECT_EQ(Form->PopupMenu1->GetPopupComponent(), Form->ToolButton3);
            d.Hover(Form->SelectAll1);  // hovering keeps it open
            c.Then(d);
        });
        // Runs this round's steps before the iteration ends, as they hold c by reference.
        driver.Run();
        EXPECT_EQ(TPopupMenu::OpenMenu(), nullptr) << c.Name;
        // The click on the memo adds no entry: it closes the menu without choosing anything.
        EXPECT_EQ(Form->Log,
                  (c.Chosen ? std::vector<std::string>{"Popup", "SelectAll"} : std::vector<std::string>{"Popup"}))
            << c.Name;
    }
}

TEST_F(ApplicationTest, HintsGiveTheLongPartToTheStatusBarAndTheShortOneAsToolTip) {
    Form->Show();
    // A hint is split at the bar: "Integers|Show/hide integer properties" gives "Integers" to the
    // tool tip and the rest to the status bar. "Own hint" has no bar, so the status bar shows it
    // whole.
    struct Case {
        // A component and not a control, because menu items have hints too.
        TComponent* Target;
        const char* Hint;
        const char* ToolTip;
    } cases[] = {
        {Form->ToolButton1, "Show/hide integer properties", "Integers"},  // the tool bar shows hints
        {Form->Memo1, "The notes of the sample", ""},                     // the memo does not
        {Form->Interfaces1, "Own hint", ""},                              // menu items have no tool tip
        {Form->OkButton, "", ""},
        {nullptr, "", ""},
    };
    THeadlessDriver driver;
    for (const Case& c : cases) {
        driver.Hover(c.Target);
        Application->ProcessMessages();
        EXPECT_EQ(Application->GetHint(), c.Hint);
        EXPECT_EQ(Application->GetToolTip(), c.ToolTip);
        EXPECT_EQ(Form->StatusBar1->GetSimpleText(), c.Hint);
    }
    // The application's switch overrules the tool bar's, so the button that had a tool tip above
    // now has none.
    Application->SetShowHint(false);
    driver.Hover(Form->ToolButton1);
    Application->ProcessMessages();
    EXPECT_EQ(Application->GetToolTip(), "");
    // Put back because the application is shared with the other tests.
    Application->SetShowHint(true);
    // Freeing what is under the pointer forgets it.
    driver.Hover(Form->Memo1);
    Application->ProcessMessages();
    delete Form->Memo1;
    // The application keeps a pointer to what it shows the hint of; left in place, it would dangle
    // after the delete.
    EXPECT_EQ(Application->GetHintControl(), nullptr);
}

TEST_F(ApplicationTest, AHintLeavesTheBarsThatShowedItWhenThePointerMovesOnOrAModalWindowCloses) {
    Form->Show();
    // The pointer moves to a form that has no bar to update, so the bar of the form it left has to
    // be cleared on its own account.
    TForm other(Application);  // a window of its own, without a status bar
    auto* plain = new TButton(&other);
    plain->SetParent(&other);
    other.Show();
    THeadlessDriver driver;
    const auto hover = [&](TComponent* target) {
        driver.Hover(target);
        Application->ProcessMessages();
    };
    hover(Form->ToolButton1);
    EXPECT_EQ(Form->StatusBar1->GetSimpleText(), "Show/hide integer properties");
    hover(plain);  // no hint there, and on another form
    EXPECT_EQ(Form->StatusBar1->GetSimpleText(), "");
    hover(Form->ToolButton1);
    hover(nullptr);
    EXPECT_EQ(Form->StatusBar1->GetSimpleText(), "");

    // A modal window opened from the hinted item: its hint goes when it closes.
    hover(Form->ToolButton1);
    TForm box(Form.get());
    driver.Then([&](THeadlessDriver& d) {
        // Opening the window does not clear the hint; it stays until the window closes.
        EXPECT_EQ(Form->StatusBar1->GetSimpleText(), "Show/hide integer properties");
        d.CloseForm(&box);
    });
    box.ShowModal();
    // The pointer has not moved since, so it is the closing that cleared the bar.
    EXPECT_EQ(Form->StatusBar1->GetSimpleText(), "");
    EXPECT_EQ(Application->GetHint(), "");
    EXPECT_EQ(Application->GetHintControl(), nullptr);
    // Hints must work as before once the modal window is gone.
    hover(Form->Memo1);
    EXPECT_EQ(Form->StatusBar1->GetSimpleText(), "The notes of the sample");
}

TEST_F(ApplicationTest, FocusMovesWithOnEnterAndOnExit) {
    std::vector<std::string> events;
    auto name = [](TObject* sender) { return static_cast<TComponent*>(sender)->GetName().str(); };
    // Both hooks write to one list, so the order of exits and enters can be checked as well as
    // their number.
    Form->Hook = [&](TObject* sender) { events.push_back("enter " + name(sender)); };
    Form->OtherHook = [&](TObject* sender) { events.push_back("exit " + name(sender)); };
    // The handlers are set before Show, so that the first focus given, to OkButton, is recorded
    // too.
    for (TWinControl* c : std::initializer_list<TWinControl*>{Form->OkButton, Form->CancelButton, Form->Memo1}) {
        c->OnEnter = TNotifyEvent(Form.get(), &TSampleForm::HookEvent);
        c->OnExit = TNotifyEvent(Form.get(), &TSampleForm::OtherHookEvent);
    }
    Form->Show();
    EXPECT_EQ(Form->GetActiveControl(), Form->OkButton);  // the first in tab order
    EXPECT_EQ(Screen->GetActiveControl(), Form->OkButton);
    THeadlessDriver driver;
    driver.Key(VK_TAB);
    driver.Click(Form->Memo1);
    driver.Click(Form->ToolButton1);  // a graphic control takes no focus
    Application->ProcessMessages();
    EXPECT_EQ(Form->GetActiveControl(), Form->Memo1);
    // The old control's exit comes before the new one's enter, and the click on the tool button
    // adds nothing after "enter Memo1".
    EXPECT_EQ(events, (std::vector<std::string>{"enter OkButton", "exit OkButton", "enter CancelButton",
                                                "exit CancelButton", "enter Memo1"}));
    Form->Memo1->Hide();
    // Hiding the focused control leaves the form with none; the focus does not pass to a
    // neighbour.
    EXPECT_EQ(Form->GetActiveControl(), nullptr);
    EXPECT_THROW(Form->SetActiveControl(Form->Memo1), EInvalidOperation);
    // Has no parent, so it is not on the form and must be refused just as the hidden memo is.
    TButton stranger(nullptr);
    EXPECT_THROW(Form->SetActiveControl(&stranger), EInvalidOperation);
}

TEST_F(ApplicationTest, FormMessagesActivateResizeMoveAndClose) {
    TForm other(Application);
    Form->Show();
    other.Show();
    ASSERT_EQ(Screen->GetActiveForm(), &other);
    THeadlessDriver driver;
    // x and y mean different things by kind: the new size for imResize, the new position for
    // imMove; imActivate is sent with zeros.
    auto post = [&](TInputMessage::TKind kind, TCustomForm* form, int x, int y) {
        driver.Post(InputMessage(kind, form, x, y));
        Application->ProcessMessages();
    };
    post(TInputMessage::imActivate, Form.get(), 0, 0);
    EXPECT_EQ(Screen->GetActiveForm(), Form.get());
    EXPECT_EQ(Screen->GetForm(Screen->GetFormCount() - 1), Form.get()) << "brought to the front";
    // One entry is from Show and one from the message.
    EXPECT_EQ(Count(Form->Log, "Activate"), 2);
    // The corner stays at 60, 75, so the right edge becomes 60 + 500 = 560 and the bottom 75 + 350
    // = 425.
    post(TInputMessage::imResize, Form.get(), 500, 350);
    EXPECT_EQ(Form->BoundsRect(), (TRect{60, 75, 560, 425}));
    EXPECT_EQ(Form->Memo1->GetWidth(), 492) << "the client area is laid out again";
    EXPECT_EQ(Form->OkButton->GetLeft(), 330) << "anchored to the right";
    // The size stays 500 x 350, so the far corner becomes 510, 370.
    post(TInputMessage::imMove, Form.get(), 10, 20);
    EXPECT_EQ(Form->BoundsRect(), (TRect{10, 20, 510, 370}));
    driver.CloseForm(&other);
    Application->ProcessMessages();
    EXPECT_FALSE(other.GetVisible()) << "any visible form takes its close box while none is modal";
    Form->Hide();
}

TEST_F(ApplicationTest, APopupMenuAndTheControlsItOpensOnForgetEachOtherWhenFreed) {
    Form->Show();
    THeadlessDriver driver;
    // The menu is opened on three controls in turn, so it has had to do with more than the one it
    // remembers at the end.
    for (TControl* c : std::initializer_list<TControl*>{Form->ToolButton3, Form->ToolBar1, Form->ToolButton1}) {
        driver.RightClick(c);
        driver.DismissMenu();
    }
    Application->ProcessMessages();
    // The last component is kept after the menu is dismissed, so the pointer is still set when
    // that button is freed.
    EXPECT_EQ(Form->PopupMenu1->GetPopupComponent(), Form->ToolButton1);
    delete Form->ToolButton1;
    EXPECT_EQ(Form->PopupMenu1->GetPopupComponent(), nullptr);
    // The link is cleared in the other direction too: the tool bar must not keep a menu that is
    // gone.
    delete Form->PopupMenu1;
    EXPECT_EQ(Form->ToolBar1->GetPopupMenu(), nullptr);
}
