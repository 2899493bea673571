// Forms, the screen that holds them, and the application with its message
// loop. Input comes from a TInputSource (the renderer, the script player or
// a test driver) as TInputMessages in InputQueue(); the loop hands each to
// the model, updates the actions of the visible forms, runs timers, and
// turns every exception that escapes a handler into an error box.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "vcl/Controls.h"

class TMainMenu;
class TIcon;
class TTimer;
class Exception;

RTL_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
RTL_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
         poMainFormCenter, poOwnerFormCenter);
RTL_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp);
RTL_SET(TBorderIcons, TBorderIcon);
RTL_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize);
RTL_EVENT(TCloseEvent, void(TObject* Sender, TCloseAction& Action));
RTL_EVENT(TCloseQueryEvent, void(TObject* Sender, bool& CanClose));

// The sides of a form's frame that a point grabs, or'ed.
enum TFrameEdge { feLeft = 1, feTop = 2, feRight = 4, feBottom = 8 };
// The sizing cursor for the edges grabbed; crDefault for none.
TCursor FrameEdgesCursor(int edges);

class TCustomForm : public TWinControl {
    RTL_CLASS(TCustomForm, TWinControl)
public:
    // The non-client parts, in pixels; the renderer draws the same layout.
    static constexpr int SizeableFrame = 4;       // each edge of a sizeable border
    static constexpr int FixedFrame = 3;          // each edge of a single, dialog or tool-window border
    static constexpr int CaptionHeight = 19;      // the title bar (18) and the line below it
    static constexpr int ToolCaptionHeight = 16;  // the same for tool windows
    static constexpr int MenuBarHeight = 19;
    static int FrameWidth(TFormBorderStyle style);
    static int CaptionBarHeight(TFormBorderStyle style);
    // Along each side of a sizeable frame, this far from a corner grabs the corner.
    static constexpr int CornerReach = 16;
    // The least a user's drag leaves of a form: room for the caption's
    // buttons, and of the client area a few pixels.
    static constexpr int MinTrackWidth = 120;
    static constexpr int MinTrackClientHeight = 8;

    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    // A sizeable or sizeable tool-window border: the user may resize it.
    bool IsSizeable() const { return FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin; }
    // The TFrameEdges that a point of the frame grabs (client coordinates,
    // so the frame lies outside the client area); 0 inside, outside the
    // form, or on a frame that does not size.
    int FrameEdgesAt(int x, int y) const;
    // The sizing cursors on the frame's edges and corners.
    TCursor CursorAt(int x, int y) const override;
    // The bounds that dragging the frame's edges (TFrameEdges, or'ed) by
    // dx, dy gives from `start`: the edges not held stay where they are, and
    // the size keeps to the constraints and to the least a drag leaves.
    TRect DraggedBounds(const TRect& start, int edges, int dx, int dy) const;
    TBorderIcons GetBorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons) { FBorderIcons = icons; }
    TPosition GetPosition() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    // A form keeps its outer size when its menu changes; one read from a
    // resource keeps the client size the resource gave.
    TMainMenu* GetMenu() const { return FMenu; }
    void SetMenu(TMainMenu* menu);
    TIcon* GetIcon() const { return FIcon; }
    void SetIcon(TIcon* icon);
    bool GetKeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool preview) { FKeyPreview = preview; }
    int GetPixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi; }
    int GetTextHeight() const { return FTextHeight; }
    void SetTextHeight(int height) { FTextHeight = height; }
    bool GetOldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool old) { FOldCreateOrder = old; }

    // The focused control. Setting it on a shown form moves the focus,
    // with OnExit of the control that had it and OnEnter of the new one. A
    // form shown without one focuses the first control in tab order that
    // can take the focus; a hidden form has none.
    TWinControl* GetActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    // Tab (forward) or Shift+Tab: the next control of the tab order takes the focus.
    void SelectNext(bool forward);
    bool Active() const;

    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }
    bool IsModal() const { return FModal; }
    // Shows the form and runs the loop until ModalResult is set (or input
    // ends: mrCancel); returns it with the form hidden. A form freed while
    // its loop runs ends the loop with mrCancel. Raises EInvalidOperation
    // for a visible form.
    virtual TModalResult ShowModal();
    // Shows the form in front of the others and activates it.
    void Show();
    // A modal form: ModalResult becomes mrCancel. Otherwise OnCloseQuery and
    // OnClose decide: hide (the default), nothing, or free once the current
    // message is handled.
    void Close();
    // Frees the form once the loop has handled the current message.
    void Release();
    void BringToFront();

    // Position on show: centred on the desktop or over the owner form.
    void SetVisible(bool visible) override;
    TRect GetClientRect() const override;
    TPoint ClientOrigin() const override;
    void SetClientWidth(int width) override;
    void SetClientHeight(int height) override;

    // A key pressed while the form is active: shortcuts of its action lists
    // (in their order) and menus, then the focused control, then the dialog
    // keys Enter (the focused or Default button), Esc (the Cancel button),
    // Tab and Alt with a control's access letter, unless the focused
    // control wants the key.
    void HandleKey(std::uint16_t key, TShiftState shift);
    // Text typed while the form is active: the focused control's, unless it
    // takes no characters, when a character that is a control's access
    // letter is that control's instead.
    void HandleText(const AnsiString& text);
    // Runs the first action, then the first menu item, that carries the shortcut.
    bool IsShortCut(TShortCut shortCut);

    void RequestFocus(TWinControl* control) override;
    TWinControl* FocusedControl() const override;
    void ControlRemoved(TControl* control) override;
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

    // Run by the screen as the form becomes or stops being the active form.
    virtual void Activate();
    virtual void Deactivate();

    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    // A form class with a form resource calls this from its constructor:
    // builds the form from the resource named after its class, runs
    // OnCreate, then shows the form if the resource made it visible.
    void ReadFormResource();
    // Enter, Esc and Tab; true when taken.
    virtual bool DialogKey(std::uint16_t key, TShiftState shift);

private:
    bool CloseQuery();
    // Asks OnCloseQuery and OnClose whether the modal loop may end.
    void CloseModal();
    void EndModal();
    void ApplyPosition();
    void FocusFirstControl();
    int NonClientHeight() const;

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition FPosition = poDesigned;
    TMainMenu* FMenu = nullptr;
    TIcon* FIcon;
    bool FKeyPreview = false;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FOldCreateOrder = false;
    TWinControl* FActiveControl = nullptr;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool* FFreedInModal = nullptr;  // ShowModal's flag while its loop runs
    int FReadClientWidth = -1;      // a client size read from the resource, kept once the menu is known
    int FReadClientHeight = -1;
    bool FShowWhenRead = false;  // Visible = True in the resource
};

class TForm : public TCustomForm {
    RTL_CLASS(TForm, TCustomForm)
public:
    using TCustomForm::TCustomForm;
};

// A container of non-visual components with a form resource of its own.
class TDataModule : public TComponent {
    RTL_CLASS(TDataModule, TComponent)
public:
    explicit TDataModule(TComponent* owner);
    TNotifyEvent OnCreate;

protected:
    // As TCustomForm::ReadFormResource.
    void ReadFormResource();

private:
    bool FOldCreateOrder = false;
};

// The desktop and the forms on it.
class TScreen : public TComponent {
    RTL_CLASS(TScreen, TComponent)
public:
    explicit TScreen(TComponent* owner);

    // Every form, in z-order from the bottom to the top; the renderer draws
    // the visible ones in this order.
    int GetFormCount() const { return static_cast<int>(FForms.size()); }
    TCustomForm* GetForm(int index) const;  // raises EListError out of range
    TCustomForm* GetActiveForm() const { return FActiveForm; }
    TWinControl* GetActiveControl() const;
    // The topmost modal form: while there is one, no other form takes input.
    TCustomForm* GetModalForm() const { return FModalForms.empty() ? nullptr : FModalForms.back(); }
    // Whether input for this form is taken now (visible, and the top modal form if any).
    bool AcceptsInput(const TCustomForm* form) const;

    int GetWidth() const { return FWidth; }
    int GetHeight() const { return FHeight; }
    // The host tells the desktop size; forms are centred on it.
    void SetDesktopSize(int width, int height);

    // While not crDefault, every window shows this cursor (crHourGlass
    // while the program is busy). Setting it tells the cursor listeners.
    TCursor GetCursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    // The cursor shown over a point of a control or form (client
    // coordinates), a menu item or nothing (null).
    TCursor CursorOver(const TComponent* target, TPoint point) const;
    // The cursor shown where the pointer is now (Application's hint control
    // and the point on it).
    TCursor PointerCursor() const;

private:
    friend class TCustomForm;
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void BringToFront(TCustomForm* form);
    // Makes `form` the active form: OnDeactivate of the one before, OnActivate of it.
    void Activate(TCustomForm* form);
    // After a form was hidden: the topmost form that takes input becomes active.
    void ActivateTopmost();
    void PushModal(TCustomForm* form) { FModalForms.push_back(form); }
    void PopModal(TCustomForm* form);

    std::vector<TCustomForm*> FForms;
    std::vector<TCustomForm*> FModalForms;
    TCustomForm* FActiveForm = nullptr;
    int FWidth = 1280;
    int FHeight = 800;
    TCursor FCursor = crDefault;
};

// Process-wide: told whenever Screen->Cursor changes, so that a renderer
// shows the new cursor at once, even while a handler keeps the loop busy.
// What a listener raises goes to HandleException.
TListenerHandle AddCursorListener(std::function<void()> listener);

// Sets Screen->Cursor for its lifetime, then puts back the one before.
class TScreenCursor {
public:
    explicit TScreenCursor(TCursor cursor);
    ~TScreenCursor();
    TScreenCursor(const TScreenCursor&) = delete;
    TScreenCursor& operator=(const TScreenCursor&) = delete;
    TCursor Previous() const { return FPrevious; }

private:
    TCursor FPrevious;
};

// Where input comes from. The loop asks when it has nothing to do.
class TInputSource {
public:
    virtual ~TInputSource() = default;
    // Post what the user did to InputQueue(). Block as long as you like when
    // timeoutMs is negative; otherwise return within timeoutMs (a timer is
    // due then), posted or not. Return false when input has ended.
    virtual bool WaitForInput(int timeoutMs) = 0;
    // A steady clock in milliseconds; timers run by it.
    virtual std::int64_t Now() const;
    // The time of day: milliseconds since 1970 (UTC), for the times that
    // are shown (a log's). A script player, whose clock stands still, keeps
    // this one still with it so that what it shows is the same every run.
    virtual std::int64_t UtcNow() const;
};

// Input taken before the forms see it, by a tool that points at controls
// (a picker). Application asks it about every message.
class TInputCapture {
public:
    virtual ~TInputCapture() = default;
    // Whether the pointer, with these keys held, points for the capture now
    // rather than for the forms: an input source then posts a hover of the
    // control under it wherever it is (ControlAtPoint: forms below a modal
    // one too), and a press and release only as a click or right click on
    // the control under the release, with the keys held in Shift.
    virtual bool CapturesPointer(TShiftState shift) const = 0;
    // Sees each message before it is dispatched, before a form below a
    // modal one would refuse it; true when it took it, so no form sees it.
    virtual bool TakeInput(const TInputMessage& message) = 0;
};

RTL_EVENT(TExceptionEvent, void(TObject* Sender, Exception* E));
RTL_EVENT(TIdleEvent, void(TObject* Sender, bool& Done));

class TApplication : public TComponent {
    RTL_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* owner);

    const AnsiString& GetTitle() const { return FTitle; }
    void SetTitle(const AnsiString& title) { FTitle = title; }
    // The long hint of what is under the pointer; the AutoHint status bars
    // of that form (or of the active form) show it, unless OnHint is set.
    // The bars of a form that showed a hint let it go when the hint moves
    // on, to another form or to nothing.
    const AnsiString& GetHint() const { return FHint; }
    void SetHint(const AnsiString& hint);
    // Forgets the hint, the tool tip and what the pointer is over, as when a
    // modal window closes: the bars that showed the hint are cleared.
    void CancelHint();
    bool GetShowHint() const { return FShowHint; }
    void SetShowHint(bool show) { FShowHint = show; }
    int GetHintPause() const { return FHintPause; }
    void SetHintPause(int ms) { FHintPause = ms; }
    // The tool tip to show by the pointer (the short hint of a control whose
    // ShowHint holds), or empty; and what the pointer is over.
    const AnsiString& GetToolTip() const { return FToolTip; }
    TComponent* GetHintControl() const { return FHintControl; }
    // Where on the hint control the pointer is, in its client coordinates.
    TPoint GetHintPoint() const { return FHintPoint; }

    // Installs the input source (null: none, so input has ended) and
    // returns the one before. A new source begins afresh: Terminated is
    // cleared and timers count from its clock.
    TInputSource* SetInputSource(TInputSource* source);
    TInputSource* GetInputSource() const { return FInputSource; }
    std::int64_t Now() const;
    std::int64_t UtcNow() const;
    // Installs the input capture (null: none) and returns the one before,
    // which its owner puts back when it is done.
    TInputCapture* SetInputCapture(TInputCapture* capture);
    TInputCapture* GetInputCapture() const { return FInputCapture; }
    bool CapturesPointer(TShiftState shift) const { return FInputCapture && FInputCapture->CapturesPointer(shift); }

    // Handles one message, waiting for input first when there is none
    // (action updates and OnIdle run before the wait). Nothing escapes it.
    void HandleMessage();
    // Handles every message already queued, without waiting.
    void ProcessMessages();
    // Handles messages until Terminate.
    void Run();
    // Ends Run and every modal loop (with mrCancel).
    void Terminate();
    bool GetTerminated() const { return FTerminated; }

    // Call from a catch block: EAbort is ignored; an Exception's Message, a
    // std::exception's what() or a generic text goes to OnException or to
    // an error box.
    void HandleException(TObject* sender);
    void ShowException(const AnsiString& message);
    // OnUpdate of every action in the action lists of the visible forms.
    void UpdateActions();

    TExceptionEvent OnException;
    TNotifyEvent OnHint;
    TIdleEvent OnIdle;

private:
    friend class TCustomForm;
    friend class TTimer;
    template <class F>
    void Guarded(F step);
    // True when idle work is left, so the loop should not wait.
    bool Idle();
    void WaitForInput(bool busy);
    void RunDueTimers();
    // Until the next timer or paced work is due; -1 for none.
    int NextWakeDelay() const;
    void FreeReleasedForms();
    void AddTimer(TTimer* timer) { FTimers.push_back(timer); }
    void RemoveTimer(TTimer* timer);
    void ReleaseForm(TCustomForm* form);

    // Dispatch.cpp: one message to its target.
    void Dispatch(const TInputMessage& message);
    void DispatchHover(TComponent* target);
    void DispatchPointer(const TInputMessage& message, TControl* control);
    void DispatchRightClick(const TInputMessage& message, TControl* control);
    void DispatchChooseMenu(TComponent* target);
    void DispatchFormMessage(const TInputMessage& message, TCustomForm* form);
    void SetHintControl(TComponent* target, TPoint point);
    void ChangeHint(const AnsiString& hint, TCustomForm* form);

    AnsiString FTitle;
    AnsiString FHint;
    TCustomForm* FHintForm = nullptr;  // whose status bars show FHint
    AnsiString FToolTip;
    TComponent* FHintControl = nullptr;
    TPoint FHintPoint;
    bool FShowHint = true;
    int FHintPause = 500;
    bool FTerminated = false;
    TInputSource* FInputSource = nullptr;
    TInputCapture* FInputCapture = nullptr;
    std::vector<TTimer*> FTimers;
    std::vector<TCustomForm*> FReleased;
    std::optional<std::int64_t> FPacedWorkDue;  // the soonest, as the last idle moment found
    TListenerHandle FDestructionListener;
};

// Process-wide: runs at every idle moment of the loop, before OnIdle, so
// that code may act once the messages are done without taking over
// Application's OnIdle. What a listener raises goes to HandleException.
TListenerHandle AddIdleListener(std::function<void()> listener);
// Work done in slices at idle moments (a long search): the slice runs after
// the idle listeners and returns whether more is left. While some is, the
// loop only looks for input instead of waiting for it (as it does when
// OnIdle leaves Done false), so slices follow one another with the input
// handled between them. Its owner lets the handle go once it is done.
// The slices of one idle moment share one budget of IdleWorkBudget
// milliseconds, well inside a frame of 16, however many there are: each is
// handed the same deadline on Application->Now()'s clock, and stops once
// the clock has passed it.
constexpr int IdleWorkBudget = 8;
using TIdleSlice = std::function<bool(std::int64_t deadline)>;
TListenerHandle AddIdleWork(TIdleSlice slice);
// Work that looks at something now and then (values on screen that may
// change): it runs at an idle moment once it is due, within the same
// budget as the slices (not at all while they have spent it), and returns
// how many milliseconds later it wants to run again (at least 1). The loop
// wakes for it as it does for a timer, but a wake for it draws no frame
// unless what it did asked for a repaint, so finding nothing changed costs
// next to nothing. It is first due at the idle moment after it is added.
using TPacedIdleWork = std::function<int(std::int64_t deadline)>;
TListenerHandle AddPacedIdleWork(TPacedIdleWork work);

// Made when the library loads and never deleted; the host frees what they
// own with DestroyComponents at shutdown.
extern TApplication* Application;
extern TScreen* Screen;
