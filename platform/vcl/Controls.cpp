/*
 * Controls form a tree: a control points to its parent, a windowed control lists its children in
 * FControls, and InsertControl and RemoveControl change both links together. Geometry changes meet
 * in SetBounds, which reaches the children through BoundsChanged and the parent through
 * AlignControls. Font, colour and hint settings flow down to the children that follow their
 * parent, while focus requests and notices of removed controls travel up the parent chain. Input
 * enters at HandleInput and turns into virtual calls and event handlers. Free helpers for cursor,
 * shortcut and hint texts come first.
 */
#include "vcl/Controls.h"

#include <algorithm>

#include "rtl/SysUtils.h"
#include "vcl/ActnList.h"
#include "vcl/Menus.h"

namespace {
// The names a form resource may give cursors and modal results by.
const bool ConstantNamesRegistered = [] {
    RegisterIntegerConsts(TypeInfoPtr<TCursor>(),
                          {{"crDefault", crDefault},     {"crNone", crNone},           {"crArrow", crArrow},
                           {"crCross", crCross},         {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW},
                           {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},   {"crSizeWE", crSizeWE},
                           {"crUpArrow", crUpArrow},     {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
                           {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},       {"crVSplit", crVSplit},
                           {"crMultiDrag", crMultiDrag}, {"crSQLWait", crSQLWait},     {"crNo", crNo},
                           {"crAppStart", crAppStart},   {"crHelp", crHelp},           {"crHandPoint", crHandPoint},
                           {"crSizeAll", crSizeAll}});
    RegisterIntegerConsts(TypeInfoPtr<TModalResult>(), {{"mrNone", mrNone},
                                                        {"mrOk", mrOk},
                                                        {"mrCancel", mrCancel},
                                                        {"mrAbort", mrAbort},
                                                        {"mrRetry", mrRetry},
                                                        {"mrIgnore", mrIgnore},
                                                        {"mrYes", mrYes},
                                                        {"mrNo", mrNo},
                                                        {"mrAll", mrAll},
                                                        {"mrNoToAll", mrNoToAll},
                                                        {"mrYesToAll", mrYesToAll}});
    return true;
}();
}  // namespace

AnsiString CursorToString(TCursor cursor) {
    AnsiString name;
    // A cursor without a registered name is written as its decimal number.
    return IntToIdent(TypeInfoPtr<TCursor>(), cursor, name) ? name : IntToStr(cursor);
}

// ---------------------------------------------------------------------------
// Shortcuts and hints

TShortCut ShortCut(std::uint16_t key, TShiftState shift) {
    // The low byte holds the key and the modifier flags are added to it, so anything above 0xFF in
    // the key is cut off.
    std::uint16_t value = key & 0xFF;
    if (shift.Contains(ssShift)) value |= scShift;
    if (shift.Contains(ssCtrl)) value |= scCtrl;
    if (shift.Contains(ssAlt)) value |= scAlt;
    return TShortCut(value);
}

namespace {
struct TKeyName {
    std::uint16_t Key;
    const char* Name;
};
// Read in both directions, by KeyName and KeyFromName, so a name added here can be both written
// and parsed.
constexpr TKeyName KeyNames[] = {
    {VK_BACK, "BkSp"},  {VK_TAB, "Tab"},     {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},   {VK_END, "End"},      {VK_HOME, "Home"},  {VK_LEFT, "Left"},
    {VK_UP, "Up"},      {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},    {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
    {VK_ADD, "+"},      {VK_SUBTRACT, "-"},  {VK_MULTIPLY, "*"},   {VK_APPS, "Apps"},
};

AnsiString KeyName(std::uint16_t key) {
    for (const TKeyName& k : KeyNames)
        if (k.Key == key) return k.Name;
    // Key codes of letters and digits equal their upper-case ASCII characters, so the code itself
    // is the name.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return AnsiString(std::string(1, static_cast<char>(key)));
    if (key >= VK_F1 && key <= VK_F12) return Format("F%d", key - VK_F1 + 1);
    return AnsiString();
}

// Accepts what KeyName writes, in either case, plus two longer spellings. An unknown name gives 0,
// which callers take as no key.
std::uint16_t KeyFromName(const AnsiString& name) {
    for (const TKeyName& k : KeyNames)
        if (SameText(k.Name, name)) return k.Key;
    if (SameText(name, "Escape")) return VK_ESCAPE;
    if (SameText(name, "Return")) return VK_RETURN;
    if (name.Length() == 1) {
        char c = name.UpperCase().c_str()[0];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<std::uint16_t>(c);
    }
    // F1 to F12 as written, not "F1x" or "F 5".
    if (name.c_str()[0] == 'F' || name.c_str()[0] == 'f') {
        // The whole remainder must match: "F12" leaves "12", which n = 12 matches and turns into
        // VK_F1 + 11. The first character is known to exist here, so substr(1) stays in range.
        for (int n = 1; n <= 12; ++n)
            if (name.str().substr(1) == std::to_string(n)) return static_cast<std::uint16_t>(VK_F1 + n - 1);
    }
    return 0;
}
}  // namespace

AnsiString ShortCutToText(TShortCut shortCut) {
    AnsiString key = KeyName(shortCut & 0xFF);
    // Modifiers alone have no text: without a nameable key the result is empty, whatever flags are
    // set.
    if (key.IsEmpty()) return AnsiString();
    AnsiString text;
    if (shortCut & scShift) text += "Shift+";
    if (shortCut & scCtrl) text += "Ctrl+";
    if (shortCut & scAlt) text += "Alt+";
    return text + key;
}

TShortCut TextToShortCut(const AnsiString& text) {
    std::uint16_t modifiers = 0;
    std::string rest = text.str();
    for (;;) {
        auto plus = rest.find('+');
        // A plus in last place is the key itself, not a separator. "Ctrl++" first splits into
        // "Ctrl" and "+", then the loop stops and "+" is looked up as VK_ADD.
        if (plus == std::string::npos || plus == rest.size() - 1) break;
        AnsiString part = rest.substr(0, plus);
        if (SameText(part, "Shift")) modifiers |= scShift;
        else if (SameText(part, "Ctrl")) modifiers |= scCtrl;
        else if (SameText(part, "Alt")) modifiers |= scAlt;
        else return TShortCut(0);
        rest = rest.substr(plus + 1);
    }
    std::uint16_t key = KeyFromName(rest);
    // Without a valid key the modifiers are dropped too, so a failed parse is exactly 0.
    return TShortCut(key ? key | modifiers : 0);
}

bool IsPopupMenuKey(std::uint16_t key, TShiftState shift) {
    // The shift state must match exactly: Ctrl+Shift+F10 does not count, nor does the Apps key
    // with a modifier held.
    return (key == VK_F10 && shift == TShiftState{ssShift}) || (key == VK_APPS && shift.Empty());
}

namespace {
TItemLocator& InstalledLocator() {
    // A local static is constructed on first use, so a locator can be installed even while other
    // statics are still being initialised.
    static TItemLocator locator;
    return locator;
}
}  // namespace

TItemLocator SetItemLocator(TItemLocator locator) {
    // The earlier locator is moved out and handed to the caller, who can install it again later.
    TItemLocator before = std::move(InstalledLocator());
    InstalledLocator() = std::move(locator);
    return before;
}

TRect DrawnItemRect(const TPersistent& item) { return InstalledLocator() ? InstalledLocator()(item) : TRect{}; }

AnsiString GetShortHint(const AnsiString& hint) {
    // Pos counts from 1 and gives 0 for no match. In "Save|Saves the file" the bar is at 5, so the
    // short hint is the first 4 characters and the long one the 14 after the bar. Without a bar
    // both functions return the whole text.
    int bar = hint.Pos("|");
    return bar ? hint.SubString(1, bar - 1) : hint;
}

AnsiString GetLongHint(const AnsiString& hint) {
    int bar = hint.Pos("|");
    return bar ? hint.SubString(bar + 1, hint.Length() - bar) : hint;
}

// ---------------------------------------------------------------------------
// TControl

std::uint64_t TControl::FAllPaintRequests = 0;

RTL_PUBLISHED(TControl) {
    p.Property("Action", &TControl::GetAction, &TControl::SetAction);
    p.Property("Left", &TControl::GetLeft, &TControl::SetLeft);
    p.Property("Top", &TControl::GetTop, &TControl::SetTop);
    p.Property("Width", &TControl::GetWidth, &TControl::SetWidth);
    p.Property("Height", &TControl::GetHeight, &TControl::SetHeight);
    p.Property("Align", &TControl::GetAlign, &TControl::SetAlign).Default(alNone);
    p.Property("Anchors", &TControl::GetAnchors, &TControl::SetAnchors);
    p.Property("Caption", &TControl::GetCaption, &TControl::SetCaption);
    p.Property("Color", &TControl::GetColor, &TControl::SetColor);
    p.Property("Cursor", &TControl::GetCursor, &TControl::SetCursor).Default(0);
    p.Property("Enabled", &TControl::GetEnabled, &TControl::SetEnabled).Default(true);
    p.Property("Font", &TControl::GetFont, &TControl::SetFont);
    p.Property("Hint", &TControl::GetHint, &TControl::SetHint);
    p.Property("ParentColor", &TControl::GetParentColor, &TControl::SetParentColor);
    p.Property("ParentFont", &TControl::GetParentFont, &TControl::SetParentFont).Default(true);
    p.Property("ParentShowHint", &TControl::GetParentShowHint, &TControl::SetParentShowHint).Default(true);
    p.Property("PopupMenu", &TControl::GetPopupMenu, &TControl::SetPopupMenu);
    p.Property("ShowHint", &TControl::GetShowHint, &TControl::SetShowHint);
    p.Property("Visible", &TControl::GetVisible, &TControl::SetVisible).Default(true);
    p.Property("OnClick", &TControl::OnClick, &TControl::OnClick);
    p.Property("OnDblClick", &TControl::OnDblClick, &TControl::OnDblClick);
    p.Property("OnMouseDown", &TControl::OnMouseDown, &TControl::OnMouseDown);
    p.Property("OnMouseUp", &TControl::OnMouseUp, &TControl::OnMouseUp);
}

TControl::TControl(TComponent* owner) : TComponent(owner), FConstraints(new TSizeConstraints), FFont(new TFont) {
    FFont->OnChange = [this] { FontChanged(); };
    // Reapplying the present bounds makes SetBounds fit them to the changed constraints; if they
    // already fit, nothing happens.
    FConstraints->OnChange = [this] { SetBounds(FLeft, FTop, FWidth, FHeight); };
}

TControl::~TControl() {
    // Done before anything is freed, as the parent still reads this control's fields while
    // unlinking it and must not keep a pointer to it.
    if (FParent) FParent->RemoveControl(this);
    delete FFont;
    delete FConstraints;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    // Only a control with controls of its own can stand above the new parent;
    // the walk up is skipped for the others, so deep chains grow in linear time.
    auto* window = dynamic_cast<TWinControl*>(this);
    // Checked before any link changes, so a refused parent leaves the control where it was.
    if (parent == this || (window && window->GetControlCount() > 0))
        for (TWinControl* p = parent; p; p = p->FParent)
            if (p == this) throw EInvalidOperation("A control cannot be its own parent");
    if (FParent) FParent->RemoveControl(this);
    if (parent) parent->InsertControl(this);
    // The margins were measured against the former parent and mean nothing in the new one.
    FAnchorMargins.reset();
}

void TControl::SetParentComponent(TComponent* parent) {
    // A parent component that is no windowed control is ignored, and the present parent stays.
    if (auto* window = dynamic_cast<TWinControl*>(parent)) SetParent(window);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Negative sizes become 0 before the constraints are applied, so they never reach
    // ConstrainWidth or ConstrainHeight.
    width = FConstraints->ConstrainWidth(std::max(width, 0));
    height = FConstraints->ConstrainHeight(std::max(height, 0));
    // Compared after constraining, so a request that ends at the present bounds causes no
    // realignment or repaint.
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    // A move from elsewhere makes the remembered distances stale. When the parent's BoundsChanged
    // is the caller, it stores them again after this call.
    FAnchorMargins.reset();
    int oldWidth = FWidth, oldHeight = FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (width != oldWidth || height != oldHeight) BoundsChanged(oldWidth, oldHeight);
    // Moving an aligned control makes the parent lay out its children again. If the parent is
    // itself calling from AlignControls, its FAligning flag stops the recursion.
    if (FParent && FAlign != alNone) FParent->AlignControls();
    Invalidate();
}

void TControl::BoundsChanged(int, int) {}

// The difference between outer and client width is kept: with 200 outside and 192 inside, asking
// for 300 sets the width to 308.
void TControl::SetClientWidth(int width) { SetWidth(FWidth - GetClientWidth() + width); }

void TControl::SetClientHeight(int height) { SetHeight(FHeight - GetClientHeight() + height); }

// Adds up the offsets of the whole parent chain. Left and Top count from the parent's client area,
// so each level contributes its position and the inset of its own client area.
TPoint TControl::ClientOrigin() const {
    TPoint parent = FParent ? FParent->ClientOrigin() : TPoint{};
    TRect client = GetClientRect();
    return {parent.X + FLeft + client.Left, parent.Y + FTop + client.Top};
}

TRect TControl::ScreenRect() const {
    TPoint parent = FParent ? FParent->ClientOrigin() : TPoint{};
    return {parent.X + FLeft, parent.Y + FTop, parent.X + FLeft + FWidth, parent.Y + FTop + FHeight};
}

void TControl::SetAnchors(TAnchors anchors) {
    FAnchors = anchors;
    // The next resize of the parent measures the distances afresh from where the control then
    // stands.
    FAnchorMargins.reset();
}

void TControl::SetAlign(TAlign align) {
    if (align == FAlign) return;
    FAlign = align;
    // Also needed when the new value is alNone, since the siblings may take the space given up.
    if (FParent) FParent->AlignControls();
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    FVisible = visible;
    if (FParent) {
        // Hiding sends the same notice up the chain as a removal, though the control stays in the
        // parent's list. SetEnabled does so for disabling.
        if (!visible) FParent->ControlRemoved(this);
        if (FAlign != alNone) FParent->AlignControls();
    }
    Invalidate();
}

bool TControl::IsShowing() const {
    const TControl* c = this;
    // The loop stops at the topmost control, whose own flag then decides, so a tree under a hidden
    // root is not showing.
    for (; c->FParent; c = c->FParent)
        if (!c->FVisible) return false;
    return c->FVisible;
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    if (!enabled && FParent) FParent->ControlRemoved(this);
    Invalidate();
}

bool TControl::IsEnabledChain() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FEnabled) return false;
    return true;
}

void TControl::SetCaption(const AnsiString& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    Invalidate();
}

void TControl::SetShowHint(bool show) {
    FShowHint = show;
    // Setting the value directly ends following the parent; SetColor does the same for colours.
    FParentShowHint = false;
    ParentShowHintChanged();
}

void TControl::SetParentShowHint(bool parent) {
    FParentShowHint = parent;
    // Turning the setting off keeps the value last taken. Without a parent there is nothing to
    // copy yet, and InsertControl repeats this call once there is one.
    if (parent && FParent) FShowHint = FParent->FShowHint;
    ParentShowHintChanged();
}

void TControl::SetColor(TColor color) {
    FColor = color;
    FParentColor = false;
    ParentColorChanged();
    Invalidate();
}

void TControl::SetParentColor(bool parent) {
    FParentColor = parent;
    if (parent && FParent) FColor = FParent->FColor;
    ParentColorChanged();
}

void TControl::SetParentFont(bool parent) {
    FParentFont = parent;
    if (parent && FParent) {
        // Marks the change as coming from the parent. Otherwise FontChanged, run through the
        // font's OnChange, would take it for a font set on the control itself and clear
        // FParentFont again.
        FParentFontChanging = true;
        FFont->Assign(FParent->FFont);
        FParentFontChanging = false;
    }
}

// A font set on the control itself ends its taking the parent's.
void TControl::FontChanged() {
    if (!FParentFontChanging) FParentFont = false;
    ParentFontChanged();
    Invalidate();
}

void TControl::ParentFontChanged() {}
void TControl::ParentColorChanged() {}
void TControl::ParentShowHintChanged() {}

TCursor TControl::CursorAt(int, int) const { return FCursor; }

void TControl::SetPopupMenu(TPopupMenu* menu) { ReplaceReference(this, FPopupMenu, menu); }

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Forgets a menu that is being removed, so the pointer is not left dangling.
    if (operation == opRemove && component == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::ActionChange(const TActionChange& change) {
    // Accepted values go through the setters and not into the fields, so repainting, alignment and
    // the notices to the parent follow as for any other change.
    const TActionState& a = change.Now();
    if (change.TakesText(&TActionState::Caption, FCaption, AnsiString())) SetCaption(a.Caption);
    if (change.TakesText(&TActionState::Hint, FHint, AnsiString())) SetHint(a.Hint);
    if (change.TakesState(&TActionState::Enabled, FEnabled, true)) SetEnabled(a.Enabled);
    if (change.TakesState(&TActionState::Visible, FVisible, true)) SetVisible(a.Visible);
}

bool TControl::OpenPopupMenu(TPoint at) {
    for (TControl* c = this; c; c = c->GetParent()) {
        TPopupMenu* menu = c->GetPopupMenu();
        if (!menu) continue;
        // The nearest menu up the chain decides: if it does not open by itself, the search ends
        // and menus further up are not tried.
        if (!menu->GetAutoPopup()) return false;
        // The menu is told which control was asked, even when the menu belongs to one of its
        // parents.
        menu->SetPopupComponent(this);
        menu->Popup(at.X, at.Y);
        return true;
    }
    return false;
}

TPoint TControl::PopupPoint() const {
    const TPoint origin = ClientOrigin();
    // The middle of the client area: origin (100, 50) with a client size of 80 by 20 gives (140,
    // 60).
    return {origin.X + GetClientWidth() / 2, origin.Y + GetClientHeight() / 2};
}

// A handler of the control's own wins over the action's.
void TControl::Click() {
    TBasicAction* action = GetAction();
    // An OnClick equal to the action's OnExecute counts as the action's, so the click goes through
    // ExecuteAction and the handler is not called here as well.
    if (action && (!OnClick || OnClick == action->OnExecute)) ExecuteAction();
    else if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::HandleInput(const TInputMessage& message) {
    TShiftState shift = TShiftState::FromBits(message.Shift);
    switch (message.Kind) {
    // One click message stands for the whole gesture, so handlers see press, release and click in
    // that order. A right click gives press and release without Click, and a double click calls
    // DblClick alone.
    case TInputMessage::imClick:
        MouseDown(mbLeft, shift, message.X, message.Y);
        MouseUp(mbLeft, shift, message.X, message.Y);
        Click();
        break;
    case TInputMessage::imDblClick: DblClick(); break;
    case TInputMessage::imRightClick:
        MouseDown(mbRight, shift, message.X, message.Y);
        MouseUp(mbRight, shift, message.X, message.Y);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// TWinControl

RTL_PUBLISHED(TWinControl) {
    p.Property("TabOrder", &TWinControl::GetTabOrder, &TWinControl::SetTabOrder).Default(-1);
    p.Property("TabStop", &TWinControl::GetTabStop, &TWinControl::SetTabStop).Default(false);
    p.Property("OnEnter", &TWinControl::OnEnter, &TWinControl::OnEnter);
    p.Property("OnExit", &TWinControl::OnExit, &TWinControl::OnExit);
    p.Property("OnKeyDown", &TWinControl::OnKeyDown, &TWinControl::OnKeyDown);
    p.Property("OnKeyPress", &TWinControl::OnKeyPress, &TWinControl::OnKeyPress);
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    // The list is read afresh each round because a child's destructor takes it out of FControls,
    // which would invalidate an iterator.
    while (!FControls.empty()) {
        TControl* control = FControls.back();
        DeleteHeld(control, [this, control] { RemoveControl(control); });
    }
}

TControl* TWinControl::GetControl(int index) const {
    if (index < 0 || index >= GetControlCount()) throw EListError(Format("List index out of bounds (%d)", index));
    return FControls[static_cast<std::size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
    if (control->FParent == this) return;
    // A control has one parent at a time, so it leaves the former list before it joins this one.
    if (control->FParent) control->FParent->RemoveControl(control);
    FControls.push_back(control);
    control->FParent = this;
    // These calls copy the parent's values, so they must come after FParent is set.
    if (control->FParentFont) control->SetParentFont(true);
    if (control->FParentColor) control->SetParentColor(true);
    if (control->FParentShowHint) control->SetParentShowHint(true);
    if (control->FAlign != alNone) AlignControls();
    ControlListChanged();
    Invalidate();
}

void TWinControl::RemoveControl(TControl* control) {
    if (control->FParent != this) return;
    // The notice goes out while the control is still linked, so an ancestor can still find its
    // place in the tree, for instance with ContainsControl.
    ControlRemoved(control);
    std::erase(FControls, control);
    control->FParent = nullptr;
    if (control->FAlign != alNone) AlignControls();
    ControlListChanged();
    Invalidate();
}

bool TWinControl::ContainsControl(const TControl* control) const {
    // A control counts as containing itself; null is contained in nothing.
    for (const TControl* c = control; c; c = c->FParent)
        if (c == this) return true;
    return false;
}

void TWinControl::RequestFocus(TWinControl* control) {
    // Each level passes the request to its parent. At this level a control without a parent drops
    // it, just as FocusedControl then answers null.
    if (GetParent()) GetParent()->RequestFocus(control);
}

TWinControl* TWinControl::FocusedControl() const { return GetParent() ? GetParent()->FocusedControl() : nullptr; }

void TWinControl::ControlRemoved(TControl* control) {
    if (GetParent()) GetParent()->ControlRemoved(control);
}

TTabOrder TWinControl::GetTabOrder() const {
    if (!GetParent()) return TTabOrder(-1);
    int order = 0;
    // Only windowed siblings count: in a list of label, edit, label, edit the last one has tab
    // order 1. Without a parent the answer is -1.
    for (TControl* c : GetParent()->FControls) {
        if (c == this) return TTabOrder(order);
        if (dynamic_cast<TWinControl*>(c)) ++order;
    }
    return TTabOrder(-1);
}

// The tab order is the order of the windowed children in the parent's list.
void TWinControl::SetTabOrder(TTabOrder order) {
    TWinControl* parent = GetParent();
    if (!parent || order < 0) return;
    auto& list = parent->FControls;
    // Taken out first, so positions are counted among the others. With A, label, B, C and C set to
    // 1, the list becomes A, label, B; the scan stops at B and C goes in before it. An order past
    // the end puts the control last.
    std::erase(list, this);
    int seen = 0;
    auto at = list.begin();
    for (; at != list.end(); ++at) {
        if (!dynamic_cast<TWinControl*>(*at)) continue;
        if (seen == order) break;
        ++seen;
    }
    list.insert(at, this);
}

std::vector<TWinControl*> TWinControl::TabList() const {
    std::vector<TWinControl*> list;
    for (TControl* c : FControls) {
        auto* w = dynamic_cast<TWinControl*>(c);
        // A hidden or disabled container is skipped with everything inside it. As both tests look
        // at all parents, the list is also empty while this control itself is hidden or disabled.
        if (!w || !w->IsShowing() || !w->IsEnabledChain()) continue;
        if (w->FTabStop) list.push_back(w);
        // Depth first: a control comes before the tab stops inside it, and those come before its
        // next sibling.
        auto inner = w->TabList();
        list.insert(list.end(), inner.begin(), inner.end());
    }
    return list;
}

bool TWinControl::CanFocus() const { return IsShowing() && IsEnabledChain(); }

bool TWinControl::Focused() const { return FocusedControl() == this; }

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    RequestFocus(this);
}

void TWinControl::AdjustClientRect(TRect&) const {}

void TWinControl::AlignControls() {
    // SetBounds on an aligned child calls back into this method, and the flag ends that recursion.
    // While loading nothing is laid out; Loaded does it once at the end.
    if (FAligning || IsLoading()) return;
    FAligning = true;
    TRect r = GetClientRect();
    AdjustClientRect(r);
    // Each group takes its share from what the earlier ones left. In a client area of 200 by 100,
    // a top control 20 high and a left one 50 wide leave an alClient child at (50, 20) with a size
    // of 150 by 80.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> group;
        for (TControl* c : FControls)
            if (c->FVisible && c->FAlign == align) group.push_back(c);
        // Controls on the same edge are stacked by their present position, the one nearest the
        // edge first. The stable sort leaves ties in list order, so repeated layouts do not swap
        // them.
        std::stable_sort(group.begin(), group.end(), [align](TControl* a, TControl* b) {
            switch (align) {
            case alTop: return a->FTop < b->FTop;
            case alBottom: return a->FTop + a->FHeight > b->FTop + b->FHeight;
            case alLeft: return a->FLeft < b->FLeft;
            case alRight: return a->FLeft + a->FWidth > b->FLeft + b->FWidth;
            default: return false;
            }
        });
        for (TControl* c : group) {
            switch (align) {
            case alTop:
                c->SetBounds(r.Left, r.Top, r.Width(), c->FHeight);
                // The height is read again after SetBounds, since constraints may have changed it.
                r.Top += c->FHeight;
                break;
            case alBottom:
                c->SetBounds(r.Left, r.Bottom - c->FHeight, r.Width(), c->FHeight);
                r.Bottom -= c->FHeight;
                break;
            case alLeft:
                c->SetBounds(r.Left, r.Top, c->FWidth, std::max(r.Height(), 0));
                r.Left += c->FWidth;
                break;
            case alRight:
                c->SetBounds(r.Right - c->FWidth, r.Top, c->FWidth, std::max(r.Height(), 0));
                r.Right -= c->FWidth;
                break;
            // The remaining area is not reduced here, so several alClient children share the same
            // rectangle.
            default: c->SetBounds(r.Left, r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0)); break;
            }
        }
    }
    FAligning = false;
}

// Anchored children keep their distance to the edges they are anchored to,
// taken from this control's outer edges (for a form, its client area moves
// with them) as they were before the first change, and kept from then on:
// a width cut to nothing comes back whole.
void TWinControl::BoundsChanged(int oldWidth, int oldHeight) {
    if (IsLoading()) return;
    for (TControl* c : FControls) {
        const TAnchors a = c->FAnchors;
        // Children without a right or bottom anchor keep their position and size, and aligned ones
        // are left to AlignControls below.
        if (c->FAlign != alNone || (!a.Contains(akRight) && !a.Contains(akBottom))) continue;
        // A child at 150, 40 wide, in a parent 200 wide has a right margin of 10. Anchored left
        // and right, it gets a width of 100 - 10 - 150 = -60 when the parent shrinks to 100, which
        // SetBounds raises to 0. Back at 200 the kept margin gives 40 again; measured anew it
        // would be -50 and the width 100.
        const TAnchorMargins margins = c->FAnchorMargins.value_or(
            TAnchorMargins{oldWidth - (c->FLeft + c->FWidth), oldHeight - (c->FTop + c->FHeight)});
        int left = c->FLeft, top = c->FTop, width = c->FWidth, height = c->FHeight;
        const int right = GetWidth() - margins.Right;
        const int bottom = GetHeight() - margins.Bottom;
        if (a.Contains(akRight)) {
            // Anchored to both sides the child stretches; anchored to the right alone it moves and
            // keeps its width. The bottom edge works the same way below.
            if (a.Contains(akLeft)) width = right - left;
            else left = right - width;
        }
        if (a.Contains(akBottom)) {
            if (a.Contains(akTop)) height = bottom - top;
            else top = bottom - height;
        }
        c->SetBounds(left, top, width, height);
        // Stored after SetBounds, which clears the margins whenever the bounds change.
        c->FAnchorMargins = margins;
    }
    AlignControls();
}

void TWinControl::Loaded() {
    // The inherited call comes first because AlignControls does nothing as long as IsLoading()
    // holds.
    TComponent::Loaded();
    AlignControls();
}

void TWinControl::ParentFontChanged() {
    for (TControl* c : FControls)
        if (c->FParentFont) c->SetParentFont(true);
}

void TWinControl::ParentColorChanged() {
    for (TControl* c : FControls)
        if (c->FParentColor) c->SetParentColor(true);
}

void TWinControl::ParentShowHintChanged() {
    for (TControl* c : FControls)
        if (c->FParentShowHint) c->SetParentShowHint(true);
}

void TWinControl::KeyDown(std::uint16_t&, TShiftState) {}

void TWinControl::DoKeyDown(std::uint16_t& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
    // The handler gets the key by reference and can set it to 0 to swallow it, or change it to
    // another key for KeyDown.
    if (key) KeyDown(key, shift);
}

void TWinControl::KeyPress(char&) {}

bool TWinControl::WantsKey(std::uint16_t, TShiftState) const { return false; }

void TWinControl::TextInput(const AnsiString& text) {
    for (char c : text.str()) {
        // A copy for each character, which OnKeyPress may replace or set to 0 to drop. The rest of
        // the text still follows.
        char key = c;
        if (OnKeyPress) OnKeyPress(this, key);
        if (key) KeyPress(key);
    }
}

void TWinControl::HandleInput(const TInputMessage& message) {
    switch (message.Kind) {
    case TInputMessage::imKey: {
        // Copied because handlers may change the key while the message is const.
        std::uint16_t key = message.Key;
        DoKeyDown(key, TShiftState::FromBits(message.Shift));
        break;
    }
    case TInputMessage::imText: TextInput(message.Text); break;
    default: TControl::HandleInput(message); break;
    }
}

// ---------------------------------------------------------------------------

RTL_PUBLISHED(TGraphicControl) {}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

RTL_PUBLISHED(TCustomControl) {}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), FCanvas(new TCanvas) {}

// The canvas goes before the children, which the base class destructor deletes afterwards.
TCustomControl::~TCustomControl() { delete FCanvas; }
