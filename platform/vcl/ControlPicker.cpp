/*
 * Input messages enter at TakeInput, whose result says whether the picker used them up or leaves
 * them to the forms. A click leads straight to Pick, while a right click builds a menu of the
 * controls at that point and reaches Pick through ChooseFromMenu. Whether FCursor holds a value is
 * the pick mode flag, so creating and resetting the cursor is what enters and leaves the mode.
 * FMenu and FMenuControls are filled and dropped together.
 */
#include "vcl/ControlPicker.h"

#include <algorithm>

#include "vcl/ControlsAt.h"
#include "vcl/Menus.h"

namespace {

using TKind = TInputMessage::TKind;

bool PicksAtOnce(TShiftState shift) {
    return shift.Contains(ssCtrl) && shift.Contains(ssShift) && !shift.Contains(ssAlt);
}

// The point of the desktop a pointer message names, when it names one.
std::optional<TPoint> DesktopPoint(const TInputMessage& message) {
    // A target can also be null or a component that is no control, such as a menu item; the cast
    // gives null for both.
    const auto* control = dynamic_cast<const TControl*>(message.Target);
    if (!control) return std::nullopt;
    const TPoint origin = control->ClientOrigin();
    // Message coordinates count from the control's client area: origin (100, 50) and message (7,
    // 3) name the desktop point (107, 53).
    return TPoint{origin.X + message.X, origin.Y + message.Y};
}

// What pick mode leaves to the forms: menus (its own list of controls
// among them), and the window messages and focus moves that no pointer of
// its makes.
bool LeftToForms(TKind kind) {
    switch (kind) {
    case TKind::imChooseMenu:
    case TKind::imCloseMenu:
    case TKind::imFocus:
    case TKind::imClose:
    case TKind::imActivate:
    case TKind::imResize:
    case TKind::imMove: return true;
    default: return false;
    }
}

AnsiString ControlText(const TControl& control) {
    return control.GetName().IsEmpty() ? control.ClassName() : control.ClassName() + " " + control.GetName();
}

}  // namespace

TControlPicker::TControlPicker() : FCaptureBefore(Application->SetInputCapture(this)) {}

TControlPicker::~TControlPicker() {
    ForgetMenu();
    FCursor.reset();
    // If another capture has been installed since, it stays; putting the earlier one back here
    // would unseat it.
    if (Application->GetInputCapture() == this) Application->SetInputCapture(FCaptureBefore);
}

void TControlPicker::Start() {
    // A second Start during pick mode keeps the cursor and only refreshes the outline.
    if (!Picking()) FCursor.emplace(crCross);
    // The application's hint position stands in for a hover message, so a control can be outlined
    // before the pointer moves.
    const TComponent* over = Application->GetHintControl();
    if (const auto* control = dynamic_cast<const TControl*>(over)) {
        const TPoint origin = control->ClientOrigin();
        const TPoint at = Application->GetHintPoint();
        Hover(TPoint{origin.X + at.X, origin.Y + at.Y});
    }
}

void TControlPicker::Cancel() {
    if (!Picking()) return;
    // Pick mode ends before the callback, so OnCancel sees Picking() as false and may call Start
    // again.
    End();
    if (OnCancel) OnCancel();
}

// What the pointer is over was the picker's alone: the forms hear of it
// afresh when it next moves.
void TControlPicker::End() {
    FOutline.SetControl(nullptr);
    FCursor.reset();
    Application->CancelHint();
}

TPopupMenu* TControlPicker::GetControlsMenu() const {
    // FMenu stays allocated after its popup closes, so its existence alone does not mean that it
    // is open.
    return FMenu && TPopupMenu::OpenMenu() == FMenu.get() ? FMenu.get() : nullptr;
}

bool TControlPicker::CapturesPointer(TShiftState shift) const { return Picking() || PicksAtOnce(shift); }

bool TControlPicker::TakeInput(const TInputMessage& message) {
    // Items are created with FMenu as their owner, which tells them from those of other menus.
    // This test precedes the mode test because the list can be open outside pick mode, and in pick
    // mode menu choices are otherwise left to the forms.
    if (message.Kind == TKind::imChooseMenu && FMenu && message.Target && message.Target->GetOwner() == FMenu.get()) {
        ChooseFromMenu(message.Target);
        return true;
    }
    if (Picking()) return TakeInPickMode(message);
    if (!PicksAtOnce(TShiftState::FromBits(message.Shift))) return false;
    const std::optional<TPoint> point = DesktopPoint(message);
    if (!point) return false;
    if (message.Kind == TKind::imClick) {
        Pick(ControlAtPoint(*point));
        return true;
    }
    if (message.Kind == TKind::imRightClick) {
        OpenControlsMenu(*point);
        return true;
    }
    return false;
}

// Every key and every pointer message is the picker's.
bool TControlPicker::TakeInPickMode(const TInputMessage& message) {
    switch (message.Kind) {
    case TKind::imKey:
        if (message.Key == VK_ESCAPE) Cancel();
        return true;
    case TKind::imText: return true;
    case TKind::imHover:
        // Over a menu item of the open popup, what is outlined stays.
        if (message.Target && !dynamic_cast<TControl*>(message.Target)) return true;
        // Without a target there is no point, and Hover then clears the outline.
        Hover(DesktopPoint(message));
        return true;
    case TKind::imClick:
        if (const std::optional<TPoint> point = DesktopPoint(message)) Pick(ControlAtPoint(*point));
        return true;
    case TKind::imRightClick:
        if (const std::optional<TPoint> point = DesktopPoint(message)) OpenControlsMenu(*point);
        return true;
    default: return !LeftToForms(message.Kind);
    }
}

void TControlPicker::Hover(std::optional<TPoint> point) {
    FOutline.SetControl(point ? ControlAtPoint(*point) : nullptr);
}

void TControlPicker::Pick(TControl* control) {
    // Nothing to pick leaves pick mode running.
    if (!control) return;
    if (Picking()) End();
    if (OnPick) OnPick(control);
}

void TControlPicker::OpenControlsMenu(TPoint point) {
    ForgetMenu();
    const std::vector<TControl*> controls = ControlsAtPoint(point);
    if (controls.empty()) return;
    FMenu = std::make_unique<TPopupMenu>(nullptr);
    FMenu->SetName("ControlsMenu");
    for (TControl* control : controls) {
        auto* item = new TMenuItem(FMenu.get());
        item->SetCaption(ControlText(*control));
        FMenu->GetItems()->Add(item);
        // Pushed in step with the items, so an item's index is also its control's index.
        FMenuControls.push_back(control);
    }
    FListener = AddDestructionListener([this](TComponent* gone) {
        // The slot is emptied, not erased, so later indexes still match: with the second of three
        // controls freed, the third item still finds index 2.
        std::replace(FMenuControls.begin(), FMenuControls.end(), gone, static_cast<TComponent*>(nullptr));
    });
    FMenu->Popup(point.X, point.Y);
}

void TControlPicker::ChooseFromMenu(const TComponent* item) {
    const int index = FMenu->GetItems()->IndexOf(static_cast<const TMenuItem*>(item));
    // Read before the menu closes. A control freed meanwhile gives null here, which Pick ignores.
    TComponent* chosen = index >= 0 ? FMenuControls[static_cast<std::size_t>(index)] : nullptr;
    auto* control = static_cast<TControl*>(chosen);  // only controls were listed
    TPopupMenu::CloseOpenMenu();
    Pick(control);
}

void TControlPicker::ForgetMenu() {
    if (!FMenu) return;
    // Released first, so destructions caused by taking the menu down no longer reach the list.
    FListener.Reset();
    FMenuControls.clear();
    if (TPopupMenu::OpenMenu() == FMenu.get()) TPopupMenu::CloseOpenMenu();
    FMenu.reset();
}
