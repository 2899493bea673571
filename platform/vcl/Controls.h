// Controls: components with a place on a form. A control sits in a windowed
// parent at bounds relative to the parent's client area; windowed controls
// hold child controls, align them and can take the focus.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "vcl/Graphics.h"
#include "vcl/Messages.h"
#include "vcl/SizeConstraints.h"

class TWinControl;
class TCustomForm;
class TBasicAction;
class TPopupMenu;

RTL_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient);
RTL_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);
RTL_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom);
RTL_SET(TAnchors, TAnchorKind);
RTL_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle);
RTL_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble);
RTL_SET(TShiftState, TShiftStateItem);
RTL_INTEGER(TCursor, std::int16_t);
RTL_INTEGER(TImageIndex, std::int32_t);
RTL_INTEGER(TTabOrder, std::int16_t);
RTL_INTEGER(TModalResult, std::int32_t);
// A key code and the shift keys: scShift, scCtrl and scAlt or'ed with it.
RTL_INTEGER(TShortCut, std::uint16_t);

RTL_EVENT(TKeyEvent, void(TObject* Sender, std::uint16_t& Key, TShiftState Shift));
RTL_EVENT(TKeyPressEvent, void(TObject* Sender, char& Key));
RTL_EVENT(TMouseEvent, void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y));

constexpr TCursor crDefault = TCursor(0);
constexpr TCursor crNone = TCursor(-1);
constexpr TCursor crArrow = TCursor(-2);
constexpr TCursor crCross = TCursor(-3);
constexpr TCursor crIBeam = TCursor(-4);
constexpr TCursor crSizeNESW = TCursor(-6);
constexpr TCursor crSizeNS = TCursor(-7);
constexpr TCursor crSizeNWSE = TCursor(-8);
constexpr TCursor crSizeWE = TCursor(-9);
constexpr TCursor crUpArrow = TCursor(-10);
constexpr TCursor crHourGlass = TCursor(-11);
constexpr TCursor crDrag = TCursor(-12);
constexpr TCursor crNoDrop = TCursor(-13);
constexpr TCursor crHSplit = TCursor(-14);
constexpr TCursor crVSplit = TCursor(-15);
constexpr TCursor crMultiDrag = TCursor(-16);
constexpr TCursor crSQLWait = TCursor(-17);
constexpr TCursor crNo = TCursor(-18);
constexpr TCursor crAppStart = TCursor(-19);
constexpr TCursor crHelp = TCursor(-20);
constexpr TCursor crHandPoint = TCursor(-21);
constexpr TCursor crSizeAll = TCursor(-22);
// "crIBeam"; a cursor without a name as its number.
AnsiString CursorToString(TCursor cursor);

constexpr TModalResult mrNone = TModalResult(0);
constexpr TModalResult mrOk = TModalResult(1);
constexpr TModalResult mrCancel = TModalResult(2);
constexpr TModalResult mrAbort = TModalResult(3);
constexpr TModalResult mrRetry = TModalResult(4);
constexpr TModalResult mrIgnore = TModalResult(5);
constexpr TModalResult mrYes = TModalResult(6);
constexpr TModalResult mrNo = TModalResult(7);
constexpr TModalResult mrAll = TModalResult(8);
constexpr TModalResult mrNoToAll = TModalResult(9);
constexpr TModalResult mrYesToAll = TModalResult(10);

constexpr std::uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
                        VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
                        VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
                        VK_APPS = 93, VK_MULTIPLY = 106, VK_ADD = 107, VK_SUBTRACT = 109, VK_F1 = 112, VK_F10 = 121,
                        VK_F12 = 123;
constexpr std::uint16_t scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

TShortCut ShortCut(std::uint16_t key, TShiftState shift);
// "Ctrl+I", "Esc", "Shift+F5"; the empty text for no shortcut.
AnsiString ShortCutToText(TShortCut shortCut);
// 0 when the text names no shortcut.
TShortCut TextToShortCut(const AnsiString& text);

// Shift+F10 and the Menu key (VK_APPS) open the focused control's popup menu.
bool IsPopupMenuKey(std::uint16_t key, TShiftState shift);

// A hint "short|long": the short part is the tool tip, the long part goes to
// the status bar; a hint without a bar is both.
AnsiString GetShortHint(const AnsiString& hint);
AnsiString GetLongHint(const AnsiString& hint);

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    friend bool operator==(const TRect&, const TRect&) = default;
};
RTL_NAMED_TYPE(TRect, tkRecord);

// Where the renderer last drew a tree node, list row or menu item, on the
// desktop; empty when it drew none there, or there is no renderer. The
// renderer installs the locator; SetItemLocator returns the one before.
using TItemLocator = std::function<TRect(const TPersistent& item)>;
TItemLocator SetItemLocator(TItemLocator locator);
TRect DrawnItemRect(const TPersistent& item);

// Points `field` at `value` and has `holder` hear (through Notification)
// when the value is destroyed, so that it can clear the field.
template <class T>
void ReplaceReference(TComponent* holder, T*& field, T* value) {
    if (value == field) return;
    if (field) field->RemoveFreeNotification(holder);
    field = value;
    if (value) value->FreeNotification(holder);
}

// What an action shows on its clients (controls, menu items, tool buttons).
struct TActionState {
    AnsiString Caption;
    AnsiString Hint;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    TImageIndex ImageIndex = TImageIndex(-1);
    TShortCut ShortCut = TShortCut(0);
};

// Tells a client which of its action's values to take. When the client is
// bound it takes them all, except that a client bound while its form is read
// keeps what it was given itself (a menu item with its own hint). Later, a
// changed state (Checked, Enabled, Visible) reaches every client; a changed
// caption, hint, image or shortcut only the clients that still show the
// former one.
class TActionChange {
public:
    TActionChange(const TActionState& now, const TActionState* before, bool checkDefaults)
        : FNow(now), FBefore(before), FCheckDefaults(checkDefaults) {}
    const TActionState& Now() const { return FNow; }

    template <class T>
    bool TakesState(T TActionState::*member, const T& mine, const T& defaultValue) const {
        if (FBefore) return FBefore->*member != FNow.*member;
        return !FCheckDefaults || mine == defaultValue;
    }
    template <class T>
    bool TakesText(T TActionState::*member, const T& mine, const T& defaultValue) const {
        if (FBefore) return FBefore->*member != FNow.*member && mine == FBefore->*member;
        return !FCheckDefaults || mine == defaultValue;
    }

private:
    const TActionState& FNow;
    const TActionState* FBefore;
    bool FCheckDefaults;
};

// Something that can be bound to an action: the action keeps a list of its
// clients and tells them of every change; either side may go first.
class TActionClient {
public:
    TActionClient() = default;
    TActionClient(const TActionClient&) = delete;
    TActionClient& operator=(const TActionClient&) = delete;
    virtual ~TActionClient();
    TBasicAction* GetAction() const { return FAction; }

protected:
    // Null unbinds. `loading`: the client's own settings stay (see TActionChange).
    void BindAction(TBasicAction* action, bool loading);
    virtual void ActionChange(const TActionChange& change) = 0;
    // Runs the bound action with the action as sender; false without one.
    bool ExecuteAction();

private:
    friend class TBasicAction;
    TBasicAction* FAction = nullptr;
};

class TControl : public TComponent, public TActionClient {
    RTL_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* GetParent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    TCustomForm* GetParentForm() const;

    int GetLeft() const { return FLeft; }
    int GetTop() const { return FTop; }
    int GetWidth() const { return FWidth; }
    int GetHeight() const { return FHeight; }
    void SetLeft(int left) { SetBounds(left, FTop, FWidth, FHeight); }
    void SetTop(int top) { SetBounds(FLeft, top, FWidth, FHeight); }
    void SetWidth(int width) { SetBounds(FLeft, FTop, width, FHeight); }
    void SetHeight(int height) { SetBounds(FLeft, FTop, FWidth, height); }
    // The width and height keep to the constraints.
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    // The client area in the control's own coordinates; a form's excludes
    // its frame, caption and menu bar.
    virtual TRect GetClientRect() const { return {0, 0, FWidth, FHeight}; }
    int GetClientWidth() const { return GetClientRect().Width(); }
    int GetClientHeight() const { return GetClientRect().Height(); }
    virtual void SetClientWidth(int width);
    virtual void SetClientHeight(int height);
    // Where the client area's top left corner is on the desktop.
    virtual TPoint ClientOrigin() const;
    // The control's bounds on the desktop.
    TRect ScreenRect() const;

    TAlign GetAlign() const { return FAlign; }
    void SetAlign(TAlign align);
    // A control anchored to its parent's right or bottom edge keeps its
    // distance to it as the parent is sized, measured when the parent is
    // first sized after the control was placed: shrunk until the control
    // has no width left and grown again, it is where it was.
    TAnchors GetAnchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);
    TSizeConstraints* GetConstraints() const { return FConstraints; }
    void SetConstraints(TSizeConstraints* constraints) { FConstraints->Assign(constraints); }

    bool GetVisible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible itself and every parent up to a visible form.
    bool IsShowing() const;
    bool GetEnabled() const { return FEnabled; }
    virtual void SetEnabled(bool enabled);
    // Enabled itself and every parent.
    bool IsEnabledChain() const;

    const AnsiString& GetCaption() const { return FCaption; }
    virtual void SetCaption(const AnsiString& caption);
    const AnsiString& GetText() const { return FCaption; }
    void SetText(const AnsiString& text) { SetCaption(text); }
    const AnsiString& GetHint() const { return FHint; }
    void SetHint(const AnsiString& hint) { FHint = hint; }
    bool GetShowHint() const { return FShowHint; }
    void SetShowHint(bool show);
    bool GetParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool parent);

    TColor GetColor() const { return FColor; }
    void SetColor(TColor color);
    bool GetParentColor() const { return FParentColor; }
    void SetParentColor(bool parent);
    TFont* GetFont() const { return FFont; }
    void SetFont(TFont* font) { FFont->Assign(font); }
    bool GetParentFont() const { return FParentFont; }
    void SetParentFont(bool parent);
    TCursor GetCursor() const { return FCursor; }
    void SetCursor(TCursor cursor) { FCursor = cursor; }
    // The cursor the pointer shows over a point of the control (client
    // coordinates; a form's may lie on its frame): its Cursor, unless a kind
    // of control shows another by default or at some of its parts.
    virtual TCursor CursorAt(int x, int y) const;

    // Asks for a repaint; the model only counts the requests, each
    // control's and all of them together, so that a renderer can tell
    // whether any control asked since its last frame.
    void Invalidate() {
        ++FPaintRequests;
        ++FAllPaintRequests;
    }
    void Repaint() { Invalidate(); }
    unsigned PaintRequests() const { return FPaintRequests; }
    static std::uint64_t AllPaintRequests() { return FAllPaintRequests; }
    // A request for something drawn that is no control (a menu item, an
    // open popup).
    static void InvalidateDesktop() { ++FAllPaintRequests; }

    // Bound to an action, the control takes its caption, hint, enabled and
    // visible state, and a click executes it.
    void SetAction(TBasicAction* action) { BindAction(action, IsLoading()); }
    TPopupMenu* GetPopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu);
    void Notification(TComponent* component, TOperation operation) override;

    // Opens the popup menu of the control, or of the nearest parent that
    // has one, at a desktop point, as a right click there does; false when
    // there is none to open.
    bool OpenPopupMenu(TPoint at);
    // Where the keyboard's popup menu key opens it: the control's middle, or
    // a tree's or list's selected item.
    virtual TPoint PopupPoint() const;

    // Runs OnClick, or the action when OnClick is not a handler of its own.
    virtual void Click();
    virtual void DblClick();
    // The access letter (upper case) of a caption was pressed: a control
    // whose caption has it does what its letter stands for and says true.
    // A windowed control asks its children, in order, until one does.
    virtual bool DialogChar(char key);
    // Input that reached this control (Application checked that it may take it).
    virtual void HandleInput(const TInputMessage& message);

    void SetParentComponent(TComponent* parent) override;
    bool HasParent() const override { return true; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

protected:
    void ActionChange(const TActionChange& change) override;
    virtual void ParentFontChanged();
    virtual void ParentColorChanged();
    virtual void ParentShowHintChanged();
    virtual void BoundsChanged(int oldWidth, int oldHeight);
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    bool FParentFontChanging = false;

private:
    friend class TWinControl;
    void FontChanged();

    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    // The distances to the parent's right and bottom edges that its
    // anchors keep; unknown until the parent is sized.
    struct TAnchorMargins {
        int Right = 0;
        int Bottom = 0;
    };
    std::optional<TAnchorMargins> FAnchorMargins;
    TSizeConstraints* FConstraints;
    bool FVisible = true;
    bool FEnabled = true;
    AnsiString FCaption;
    AnsiString FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TColor FColor = clWindow;
    bool FParentColor = false;
    TFont* FFont;
    bool FParentFont = true;
    TCursor FCursor = crDefault;
    TPopupMenu* FPopupMenu = nullptr;
    unsigned FPaintRequests = 0;
    static std::uint64_t FAllPaintRequests;
};

class TWinControl : public TControl {
    RTL_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* owner);
    // Destroys its child controls first, whoever owns them.
    ~TWinControl() override;

    int GetControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* GetControl(int index) const;  // raises EListError out of range
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    bool ContainsControl(const TControl* control) const;

    bool GetTabStop() const { return FTabStop; }
    void SetTabStop(bool tabStop) { FTabStop = tabStop; }
    TTabOrder GetTabOrder() const;
    void SetTabOrder(TTabOrder order);
    // Its windowed children that can take the focus, in tab order.
    std::vector<TWinControl*> TabList() const;

    // Showing, enabled and on a form.
    virtual bool CanFocus() const;
    bool Focused() const;
    // Raises EInvalidOperation when the control cannot take the focus.
    void SetFocus();

    // Arranges the aligned children in the client area (top, bottom, left,
    // right, then client), each group in the order of its position.
    void AlignControls();
    // Narrows the client area that aligned children share (a panel's bevels).
    virtual void AdjustClientRect(TRect& rect) const;

    // Keys that reach the focused control. KeyDown may clear key to say it
    // took it; WantsKey tells the form not to treat the key as a dialog key
    // (a memo takes Enter, a tree the arrows).
    virtual void KeyDown(std::uint16_t& key, TShiftState shift);
    // OnKeyDown, then KeyDown unless the handler cleared the key.
    void DoKeyDown(std::uint16_t& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual bool WantsKey(std::uint16_t key, TShiftState shift) const;
    // It takes typed characters (to edit them, or to find a row by them),
    // so that a letter typed there is no access letter of the form's.
    virtual bool WantsChars() const { return false; }
    virtual void TextInput(const AnsiString& text);
    void HandleInput(const TInputMessage& message) override;
    bool DialogChar(char key) override;

    void Loaded() override;

    // Focus is kept by the form at the top of the parent chain; these pass
    // up to it (a parentless windowed control keeps no focus).
    virtual void RequestFocus(TWinControl* control);
    virtual TWinControl* FocusedControl() const;
    // Told when a control leaves the window below this one, so that the form
    // forgets it as its focused control.
    virtual void ControlRemoved(TControl* control);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    void ParentFontChanged() override;
    void ParentColorChanged() override;
    void ParentShowHintChanged() override;
    void BoundsChanged(int oldWidth, int oldHeight) override;
    // After a child control came or went (a tool bar lays its buttons out again).
    virtual void ControlListChanged() {}

private:
    std::vector<TControl*> FControls;
    bool FTabStop = false;
    bool FAligning = false;
};

// A control without a window of its own (labels, images, splitters, tool buttons).
class TGraphicControl : public TControl {
    RTL_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* owner);
};

// A windowed control with a canvas for custom drawing.
class TCustomControl : public TWinControl {
    RTL_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;
    TCanvas* GetCanvas() const { return FCanvas; }

private:
    TCanvas* FCanvas;
};
