/*
 * Implements the life of a form: it is built from its resource, sized around its border, caption
 * and menu bar, shown, focused, run modally and closed. Showing, hiding and modal state go through
 * Screen, which keeps the form order and the active form, while ShowModal pumps messages through
 * Application until FModalResult is set. Keys enter at HandleKey and pass from the key preview to
 * shortcuts, the focused control, the popup menu and finally the dialog keys. FActiveControl is
 * the shared focus state, and handlers may change it at almost any step. A data module reads its
 * resource in the same way, without the window.
 */
#include "vcl/Forms.h"

#include <algorithm>

#include "rtl/FormReader.h"
#include "rtl/SysUtils.h"
#include "vcl/ActnList.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

TCustomForm* TControl::GetParentForm() const {
    const TControl* top = this;
    while (top->GetParent()) top = top->GetParent();
    // Climbs to the outermost parent, so a form without a parent returns itself. The result is
    // null when the controls are not on a form.
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

// ---------------------------------------------------------------------------
// TCustomForm

RTL_PUBLISHED(TCustomForm) {
    p.Property("ActiveControl", &TCustomForm::GetActiveControl, &TCustomForm::SetActiveControl);
    p.Property("BorderIcons", &TCustomForm::GetBorderIcons, &TCustomForm::SetBorderIcons);
    p.Property("BorderStyle", &TCustomForm::GetBorderStyle, &TCustomForm::SetBorderStyle).Default(bsSizeable);
    p.Property("ClientHeight", &TCustomForm::GetClientHeight, &TCustomForm::SetClientHeight);
    p.Property("ClientWidth", &TCustomForm::GetClientWidth, &TCustomForm::SetClientWidth);
    p.Property("Constraints", &TCustomForm::GetConstraints, &TCustomForm::SetConstraints);
    p.Property("Icon", &TCustomForm::GetIcon, &TCustomForm::SetIcon);
    p.Property("KeyPreview", &TCustomForm::GetKeyPreview, &TCustomForm::SetKeyPreview).Default(false);
    p.Property("Menu", &TCustomForm::GetMenu, &TCustomForm::SetMenu);
    p.Property("OldCreateOrder", &TCustomForm::GetOldCreateOrder, &TCustomForm::SetOldCreateOrder);
    p.Property("ParentFont", &TCustomForm::GetParentFont, &TCustomForm::SetParentFont).Default(false);
    p.Property("PixelsPerInch", &TCustomForm::GetPixelsPerInch, &TCustomForm::SetPixelsPerInch);
    p.Property("Position", &TCustomForm::GetPosition, &TCustomForm::SetPosition).Default(poDesigned);
    p.Property("TextHeight", &TCustomForm::GetTextHeight, &TCustomForm::SetTextHeight);
    p.Property("Visible", &TCustomForm::GetVisible, &TCustomForm::SetVisible).Default(false);
    p.Property("OnActivate", &TCustomForm::OnActivate, &TCustomForm::OnActivate);
    p.Property("OnClose", &TCustomForm::OnClose, &TCustomForm::OnClose);
    p.Property("OnCloseQuery", &TCustomForm::OnCloseQuery, &TCustomForm::OnCloseQuery);
    p.Property("OnCreate", &TCustomForm::OnCreate, &TCustomForm::OnCreate);
    p.Property("OnDeactivate", &TCustomForm::OnDeactivate, &TCustomForm::OnDeactivate);
    p.Property("OnHide", &TCustomForm::OnHide, &TCustomForm::OnHide);
    p.Property("OnShow", &TCustomForm::OnShow, &TCustomForm::OnShow);
}

RTL_PUBLISHED(TForm) {}

int TCustomForm::FrameWidth(TFormBorderStyle style) {
    switch (style) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return SizeableFrame;
    default: return FixedFrame;
    }
}

int TCustomForm::CaptionBarHeight(TFormBorderStyle style) {
    switch (style) {
    case bsNone: return 0;
    case bsToolWindow:
    case bsSizeToolWin: return ToolCaptionHeight;
    default: return CaptionHeight;
    }
}

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), FIcon(new TIcon) {
    // The qualified call bypasses the form's own SetVisible, whose hide events and activation have
    // no place in a form still being constructed.
    TControl::SetVisible(false);
    SetParentFont(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    // The flag is a local of the running ShowModal. Setting it tells that loop to stop without
    // touching the form's members again.
    if (FFreedInModal) *FFreedInModal = true;
    Invalidate();  // what was drawn of it goes
    Screen->RemoveForm(this);
    delete FIcon;
}

void TCustomForm::ReadFormResource() {
    ReadComponentResource(this, ClassName());
    // OnCreate runs once the resource has been read, so the handler finds the components in place.
    // Showing comes last, so OnCreate precedes OnShow even when the resource says the form is
    // visible.
    if (OnCreate) OnCreate(this);
    if (FShowWhenRead) Show();
    FShowWhenRead = false;
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    FBorderStyle = style;
    AlignControls();
}

void TCustomForm::SetMenu(TMainMenu* menu) {
    ReplaceReference(this, FMenu, menu);
    AlignControls();
}

void TCustomForm::SetIcon(TIcon* icon) { FIcon->Assign(icon); }

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // The menu may be freed before the form; dropping the pointer keeps the height calculation and
    // the shortcut search from using a dead object.
    if (operation == opRemove && component == FMenu) FMenu = nullptr;
}

int TCustomForm::NonClientHeight() const {
    // A menu without items takes no room. A sizeable form with a filled menu has 2 * 4 + 19 + 19 =
    // 46 pixels outside its client height, and one without a menu has 27.
    bool menuBar = FMenu && FMenu->GetItems()->GetCount() > 0;
    return 2 * FrameWidth(FBorderStyle) + CaptionBarHeight(FBorderStyle) + (menuBar ? MenuBarHeight : 0);
}

TRect TCustomForm::GetClientRect() const {
    return {0, 0, std::max(GetWidth() - 2 * FrameWidth(FBorderStyle), 0), std::max(GetHeight() - NonClientHeight(), 0)};
}

TPoint TCustomForm::ClientOrigin() const {
    TPoint parent = GetParent() ? GetParent()->ClientOrigin() : TPoint{};
    int frame = FrameWidth(FBorderStyle);
    // NonClientHeight counts both the top and the bottom frame, so one is taken off: on a sizeable
    // form without a menu the client area starts 27 - 4 = 23 pixels below the outer top.
    return {parent.X + GetLeft() + frame, parent.Y + GetTop() + NonClientHeight() - frame};
}

void TCustomForm::SetClientWidth(int width) {
    if (IsLoading()) FReadClientWidth = width;
    SetWidth(width + 2 * FrameWidth(FBorderStyle));
}

void TCustomForm::SetClientHeight(int height) {
    // The menu may not be attached yet while the resource is read. A client height of 200 gives an
    // outer height of 227 on a sizeable form then, and Loaded makes it 246 once a filled menu is
    // known.
    if (IsLoading()) FReadClientHeight = height;
    SetHeight(height + NonClientHeight());
}

// The menu and the border are known now; the client size read stays.
void TCustomForm::Loaded() {
    if (FReadClientWidth >= 0) SetClientWidth(FReadClientWidth);
    if (FReadClientHeight >= 0) SetClientHeight(FReadClientHeight);
    // Cleared after both setters, since they record the size again if the form still counts as
    // loading. -1 means that no size was read.
    FReadClientWidth = FReadClientHeight = -1;
    TWinControl::Loaded();
}

int TCustomForm::FrameEdgesAt(int x, int y) const {
    const int frame = FrameWidth(FBorderStyle);
    // From the form's outer top left corner.
    const TPoint p{x + frame, y + NonClientHeight() - frame};
    const TRect outer{0, 0, GetWidth(), GetHeight()};
    const TRect inner{frame, frame, GetWidth() - frame, GetHeight() - frame};
    // The inner rectangle includes the caption and the menu bar, so points there grab no edge.
    if (!IsSizeable() || !outer.Contains(p) || inner.Contains(p)) return 0;
    const bool nearLeft = p.X < CornerReach;
    const bool nearRight = p.X >= outer.Right - CornerReach;
    const bool nearTop = p.Y < CornerReach;
    const bool nearBottom = p.Y >= outer.Bottom - CornerReach;
    int edges = 0;
    // Near a corner, a point on one side also grabs the adjoining side. On a sizeable form without
    // a menu, client point (-2, -13) is (2, 10) from the outer corner: it lies on the left frame
    // and within 16 of the top, giving feLeft | feTop. At (2, 100) on a 320 by 240 form it would
    // give feLeft alone.
    if (p.X < inner.Left || ((nearTop || nearBottom) && nearLeft)) edges |= feLeft;
    if (p.X >= inner.Right || ((nearTop || nearBottom) && nearRight)) edges |= feRight;
    if (p.Y < inner.Top || ((nearLeft || nearRight) && nearTop)) edges |= feTop;
    if (p.Y >= inner.Bottom || ((nearLeft || nearRight) && nearBottom)) edges |= feBottom;
    return edges;
}

TCursor FrameEdgesCursor(int edges) {
    const bool across = edges & (feLeft | feRight);
    const bool upDown = edges & (feTop | feBottom);
    if (across && upDown) {
        // Top left and bottom right lie on the falling diagonal, the other two corners on the
        // rising one. With the left edge held the top decides; otherwise the right edge is held
        // and the bottom decides.
        const bool falling = (edges & feLeft) ? (edges & feTop) : (edges & feBottom);
        return falling ? crSizeNWSE : crSizeNESW;
    }
    if (across) return crSizeWE;
    return upDown ? crSizeNS : crDefault;
}

TRect TCustomForm::DraggedBounds(const TRect& start, int edges, int dx, int dy) const {
    int width = start.Width() + ((edges & feRight) ? dx : 0) - ((edges & feLeft) ? dx : 0);
    int height = start.Height() + ((edges & feBottom) ? dy : 0) - ((edges & feTop) ? dy : 0);
    // The constraints are applied after the minimum, so they have the last word on the size.
    width = GetConstraints()->ConstrainWidth(std::max(width, MinTrackWidth));
    height = GetConstraints()->ConstrainHeight(std::max(height, NonClientHeight() + MinTrackClientHeight));
    // The left edge is worked out from the final width so that the right edge stays put. Dragging
    // the left edge of a form spanning 100 to 420 by 250 asks for a width of 70; without
    // constraints it becomes 120, and left becomes 300.
    const int left = (edges & feLeft) ? start.Right - width : start.Left;
    const int top = (edges & feTop) ? start.Bottom - height : start.Top;
    return {left, top, left + width, top + height};
}

TCursor TCustomForm::CursorAt(int x, int y) const {
    const int edges = FrameEdgesAt(x, y);
    return edges ? FrameEdgesCursor(edges) : TWinControl::CursorAt(x, y);
}

bool TCustomForm::Active() const { return Screen->GetActiveForm() == this; }

void TCustomForm::Activate() {
    if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
    if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::ApplyPosition() {
    TRect area{0, 0, Screen->GetWidth(), Screen->GetHeight()};
    switch (FPosition) {
    case poOwnerFormCenter:
        // An owner that is hidden or is not a form gives nothing to centre on, so the form falls
        // back to the middle of the desktop.
        if (auto* owner = dynamic_cast<TCustomForm*>(GetOwner()); owner && owner->GetVisible()) {
            area = owner->BoundsRect();
            SetBounds(area.Left + (area.Width() - GetWidth()) / 2, area.Top + (area.Height() - GetHeight()) / 2,
                      GetWidth(), GetHeight());
            return;
        }
        [[fallthrough]];
    case poScreenCenter:
    case poDesktopCenter:
    case poMainFormCenter:
        // A 320 by 240 form on a 1280 by 800 desktop lands at (480, 280). A form larger than the
        // desktop is kept at 0, so its top left corner stays in view.
        SetBounds(std::max((area.Width() - GetWidth()) / 2, 0), std::max((area.Height() - GetHeight()) / 2, 0),
                  GetWidth(), GetHeight());
        return;
    default: return;
    }
}

// While the form is read its handlers are not all bound yet: showing waits.
void TCustomForm::SetVisible(bool visible) {
    if (IsLoading()) {
        FShowWhenRead = visible;
        return;
    }
    // Showing a form that is already visible must not move it or run OnShow again.
    if (visible == GetVisible()) return;
    if (visible) {
        ApplyPosition();
        TWinControl::SetVisible(true);
        Screen->BringToFront(this);
        if (OnShow) OnShow(this);
        if (Screen->AcceptsInput(this)) Screen->Activate(this);
        // Comes after OnShow, so a control that the handler focused keeps the focus if it can take
        // it.
        FocusFirstControl();
        return;
    }
    TWinControl::SetVisible(false);
    // The focus leaves with the window: shown again, it starts at the first
    // control in tab order.
    FActiveControl = nullptr;
    // Noted before OnHide runs, because the handler may activate another form.
    bool wasActive = Active();
    try {
        if (OnHide) OnHide(this);
    } catch (...) {
        // Activation moves on even when OnHide raises; otherwise the hidden form would remain the
        // active one.
        if (wasActive) Screen->ActivateTopmost();
        throw;
    }
    if (wasActive) Screen->ActivateTopmost();
}

void TCustomForm::FocusFirstControl() {
    if (FActiveControl && FActiveControl->CanFocus()) return;
    std::vector<TWinControl*> order = TabList();
    if (!order.empty()) SetActiveControl(order.front());
}

void TCustomForm::Show() {
    SetVisible(true);
    // Repeated here because SetVisible returns early for a form that is already visible, and Show
    // must still raise and activate it. A form below a modal one is raised but not activated.
    BringToFront();
    if (Screen->AcceptsInput(this)) Screen->Activate(this);
}

void TCustomForm::BringToFront() { Screen->BringToFront(this); }

TModalResult TCustomForm::ShowModal() {
    if (GetVisible() || FModal) throw EInvalidOperation("Cannot make a visible window modal");
    TPopupMenu::CloseOpenMenu();
    FModal = true;
    // Must come before Show: AcceptsInput looks at the top modal form, so this form could not
    // become active above another modal form until it is on the stack.
    Screen->PushModal(this);
    FModalResult = mrNone;
    // A handler run by the loop may free the form: the loop ends then, and
    // nothing of the form is touched again (the destructor left the screen).
    bool freed = false;
    FFreedInModal = &freed;
    try {
        Show();
        while (!freed && FModalResult == mrNone) {
            Application->HandleMessage();
            // Checked before any member is read, since the message just handled may have deleted
            // the form.
            if (freed) break;
            if (Application->GetTerminated()) {
                // A result set by the last message is kept. When the application ends, the loop
                // stops without asking OnCloseQuery or OnClose.
                if (FModalResult == mrNone) FModalResult = mrCancel;
                break;
            }
            // CloseModal may put the result back to mrNone, in which case the loop carries on.
            if (FModalResult != mrNone) CloseModal();
        }
    } catch (...) {
        // Exceptions from OnShow, OnCloseQuery or OnClose can arrive here; the modal state is
        // undone before they go on to the caller, unless the form is gone.
        if (!freed) EndModal();
        throw;
    }
    if (freed) {
        Application->CancelHint();
        return mrCancel;
    }
    EndModal();
    return FModalResult;
}

void TCustomForm::CloseModal() {
    TCloseAction action = CloseQuery() ? caHide : caNone;
    // OnClose is asked only if OnCloseQuery agreed, and it may still change the action. caNone
    // cancels the closing, while caHide and caMinimize both leave the result set so that the loop
    // ends and the form is hidden.
    if (action != caNone && OnClose) OnClose(this, action);
    if (action == caNone) FModalResult = mrNone;
    else if (action == caFree) Release();
}

// The hint was of something in the window, or of what opened it.
void TCustomForm::EndModal() {
    FModal = false;
    FFreedInModal = nullptr;
    // The form leaves the modal stack before it is hidden, because hiding activates the topmost
    // form that accepts input, and no other form does while this one is the top modal form.
    Screen->PopModal(this);
    Application->CancelHint();
    SetVisible(false);
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close() {
    if (FModal) {
        // Only the result is set here; the modal loop then asks OnCloseQuery and OnClose through
        // CloseModal, so they are not run twice.
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caHide || action == caMinimize) Hide();
    else if (action == caFree) Release();
}

void TCustomForm::Release() { Application->ReleaseForm(this); }

// ---------------------------------------------------------------------------
// Focus and keys

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (control == FActiveControl) return;
    if (control && (control == this || !ContainsControl(control)))
        throw EInvalidOperation("The active control must be a control of the form");
    // On a hidden or loading form the control is only recorded: whether it can take the focus is
    // not checked, and no enter or exit events run.
    bool shown = GetVisible() && !IsLoading();
    if (control && shown && !control->CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    TWinControl* before = FActiveControl;
    FActiveControl = control;
    if (!shown) return;
    // The focus is drawn.
    if (before) before->Invalidate();
    if (control) control->Invalidate();
    if (before && before->OnExit) before->OnExit(before);
    // OnExit may have moved the focus elsewhere. That nested call has dealt with its own control,
    // so OnEnter is skipped for one that no longer has the focus.
    if (control && control == FActiveControl && control->OnEnter) control->OnEnter(control);
}

void TCustomForm::RequestFocus(TWinControl* control) { SetActiveControl(control); }

TWinControl* TCustomForm::FocusedControl() const { return FActiveControl; }

void TCustomForm::ControlRemoved(TControl* control) {
    // Walks up from the focused control, so removing a panel that contains it also clears the
    // focus. The field is set directly, which runs no OnExit on a control that is going away.
    for (TControl* c = FActiveControl; c; c = c->GetParent())
        if (c == control) {
            FActiveControl = nullptr;
            return;
        }
}

void TCustomForm::SelectNext(bool forward) {
    std::vector<TWinControl*> order = TabList();
    if (order.empty()) return;
    auto n = static_cast<int>(order.size());
    auto found = std::find(order.begin(), order.end(), FActiveControl);
    int next;
    if (found == order.end()) next = forward ? 0 : n - 1;
    else next = (static_cast<int>(found - order.begin()) + (forward ? 1 : n - 1)) % n;
    SetActiveControl(order[static_cast<std::size_t>(next)]);
}

bool TCustomForm::IsShortCut(TShortCut shortCut) {
    // Zero stands for no shortcut, so it must not be matched against actions and items that have
    // none.
    if (shortCut == 0) return false;
    for (int i = 0; i < GetComponentCount(); ++i)
        if (auto* list = dynamic_cast<TCustomActionList*>(GetComponent(i)))
            if (TCustomAction* action = list->FindShortCut(shortCut)) {
                action->Execute();
                return true;
            }
    std::vector<TMenu*> menus;
    if (FMenu) menus.push_back(FMenu);
    // The form's own menu is searched first and skipped here, so its items win over those of popup
    // menus and it is not searched twice.
    for (int i = 0; i < GetComponentCount(); ++i)
        if (auto* menu = dynamic_cast<TMenu*>(GetComponent(i)); menu && menu != FMenu) menus.push_back(menu);
    for (TMenu* menu : menus)
        if (TMenuItem* item = menu->FindShortCut(shortCut)) {
            item->Click();
            return true;
        }
    return false;
}

void TCustomForm::HandleKey(std::uint16_t key, TShiftState shift) {
    if (FKeyPreview) {
        DoKeyDown(key, shift);
        // The handler gets the key by reference and sets it to 0 to swallow it; nothing further
        // sees the key then. The same rule holds for the focused control below.
        if (!key) return;
    }
    if (IsShortCut(ShortCut(key, shift))) return;
    TWinControl* focused = FActiveControl;
    if (focused && focused->CanFocus()) {
        focused->DoKeyDown(key, shift);
        // A control that wants the key keeps it from the popup menu and the dialog keys even if
        // its handler left it unchanged.
        if (!key || focused->WantsKey(key, shift)) return;
    }
    // As a right click on the focused control (at its selected item) would.
    if (IsPopupMenuKey(key, shift)) {
        TControl* target = focused && focused->CanFocus() ? static_cast<TControl*>(focused) : this;
        target->OpenPopupMenu(target->PopupPoint());
        return;
    }
    DialogKey(key, shift);
}

namespace {
// The first showing, enabled button below `parent` that `wanted` picks.
template <class P>
TButton* FindButton(const TWinControl* parent, P wanted) {
    // Searches depth first in control order: a container's buttons are tried before the controls
    // that follow it.
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        TControl* c = parent->GetControl(i);
        if (auto* button = dynamic_cast<TButton*>(c);
            button && wanted(button) && button->IsShowing() && button->IsEnabledChain())
            return button;
        if (auto* inner = dynamic_cast<TWinControl*>(c))
            if (TButton* found = FindButton(inner, wanted)) return found;
    }
    return nullptr;
}
}  // namespace

bool TCustomForm::DialogKey(std::uint16_t key, TShiftState shift) {
    TButton* button = nullptr;
    switch (key) {
    case VK_RETURN:
        // A focused button takes Enter ahead of the Default button.
        button = dynamic_cast<TButton*>(FActiveControl);
        if (!button) button = FindButton(this, [](TButton* b) { return b->GetDefault(); });
        break;
    case VK_ESCAPE: button = FindButton(this, [](TButton* b) { return b->GetCancel(); }); break;
    case VK_TAB: SelectNext(!shift.Contains(ssShift)); return true;
    // Alt must be the only modifier, so Ctrl+Alt combinations are not taken as access letters. The
    // limit of 0x80 keeps the key within ASCII before it is narrowed to a char.
    default: return shift == TShiftState{ssAlt} && key < 0x80 && DialogChar(static_cast<char>(key));
    }
    if (!button) return false;
    button->Click();
    return true;
}

// ---------------------------------------------------------------------------
// TDataModule

RTL_PUBLISHED(TDataModule) {
    p.Property("OldCreateOrder", &TDataModule::FOldCreateOrder, &TDataModule::FOldCreateOrder);
    p.Property("OnCreate", &TDataModule::OnCreate, &TDataModule::OnCreate);
}

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) {}

void TDataModule::ReadFormResource() {
    ReadComponentResource(this, ClassName());
    // Runs after the resource has been read, so the handler can use the module's components.
    if (OnCreate) OnCreate(this);
}
