// An input source for tests: it runs one test step each time the loop
// waits for input. A step looks at the model (the active form, say) and
// posts what a user would do; so a command that opens a modal window is
// driven end to end:
//
//   THeadlessDriver driver;
//   driver.Then([&](THeadlessDriver& d) { d.Click(form->Button1); })    // opens a modal box
//         .Then([&](THeadlessDriver& d) { EXPECT_EQ(...); d.Key(VK_ESCAPE); });
//   form->ShowModal();   // returns when the form closes, or when the steps run out
//
// When its steps have run out it says that input has ended, which ends
// every modal loop with mrCancel. Its clock stands still until a step
// advances it, so timers fire exactly when a test says.
#pragma once

#include <deque>
#include <functional>

#include "vcl/Forms.h"

class TMenuItem;

class THeadlessDriver : public TInputSource {
public:
    using TStep = std::function<void(THeadlessDriver& driver)>;

    // Installs itself as Application's input source; the source before comes
    // back, and messages still queued are dropped, when it is destroyed.
    THeadlessDriver();
    ~THeadlessDriver() override;
    THeadlessDriver(const THeadlessDriver&) = delete;
    THeadlessDriver& operator=(const THeadlessDriver&) = delete;

    THeadlessDriver& Then(TStep step);
    // Runs Application's loop (afresh, after an earlier end of input) until
    // the steps have run out; for forms that are shown, not modal.
    void Run();
    int PendingSteps() const { return static_cast<int>(FSteps.size()); }
    // The timeout the loop last waited with (-1: none, a timer was not due).
    int LastTimeout() const { return FLastTimeout; }

    TCustomForm* ActiveForm() const { return Screen->GetActiveForm(); }

    // What a user does. Click: a control (a left click at x, y of its
    // client area) or a menu item (chosen).
    void Post(const TInputMessage& message);
    void Click(TComponent* target, int x = 0, int y = 0);
    void DblClick(TControl* target, int x = 0, int y = 0);
    void RightClick(TControl* target, int x = 0, int y = 0);
    void Hover(TComponent* target);
    // To the active form unless a form is given.
    void Key(std::uint16_t key, TShiftState shift = {}, TCustomForm* form = nullptr);
    void Type(const AnsiString& text);
    void Focus(TWinControl* control);
    void ChooseMenu(TMenuItem* item);
    void DismissMenu();
    void CloseForm(TCustomForm* form);
    void SelectNode(TControl* tree, TPersistent* node);
    void SelectRow(TControl* list, TPersistent* row);
    void DragSplitter(TControl* splitter, int distance);
    void AdvanceTime(int ms) { FNow += ms; }

    bool WaitForInput(int timeoutMs) override;
    std::int64_t Now() const override { return FNow; }
    // Its clock as the time of day too: 1970 and the steps' time since.
    std::int64_t UtcNow() const override { return FNow; }

private:
    std::deque<TStep> FSteps;
    TInputSource* FPrevious = nullptr;
    std::int64_t FNow = 0;
    int FLastTimeout = -1;
};
