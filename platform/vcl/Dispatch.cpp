// How the loop hands each input message to the model.
#include <utility>

#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StatusBar.h"

namespace {

using TKind = TInputMessage::TKind;

// The form a message's target belongs to, or null.
TCustomForm* FormOf(TComponent* target) {
    if (auto* control = dynamic_cast<TControl*>(target)) return control->GetParentForm();
    if (auto* item = dynamic_cast<TMenuItem*>(target)) {
        // An item reaches its form through the owner of its menu; an item in no menu, or in one
        // that no form owns, gives null.
        TMenu* menu = item->GetParentMenu();
        return menu ? dynamic_cast<TCustomForm*>(menu->GetOwner()) : nullptr;
    }
    return target ? dynamic_cast<TCustomForm*>(target->GetOwner()) : nullptr;
}

bool InOpenPopup(TComponent* target) {
    auto* item = dynamic_cast<TMenuItem*>(target);
    return item && TPopupMenu::OpenMenu() && item->GetParentMenu() == TPopupMenu::OpenMenu();
}

// A click on a windowed control that takes the focus gives it the focus first.
void FocusOnPointer(TControl* control) {
    if (auto* window = dynamic_cast<TWinControl*>(control); window && window->GetTabStop() && window->CanFocus())
        window->SetFocus();
}

}  // namespace

void TApplication::Dispatch(const TInputMessage& message) {
    // An open popup menu closes on anything but a hover or a choice from it.
    if (TPopupMenu::OpenMenu() && message.Kind != TKind::imHover &&
        !(message.Kind == TKind::imChooseMenu && InOpenPopup(message.Target))) {
        // The message then goes on to do its own work, so a click elsewhere both closes the menu
        // and lands on its control. Esc is the exception: it is used up here and does not also
        // reach the form.
        TPopupMenu::CloseOpenMenu();
        if (message.Kind == TKind::imKey && message.Key == VK_ESCAPE) return;
    }
    // The capture comes before the form is looked up or asked whether it accepts input, so it also
    // sees messages the checks below would drop.
    if (FInputCapture && FInputCapture->TakeInput(message)) return;
    // The popup was closed above, so nothing is left to do.
    if (message.Kind == TKind::imCloseMenu) return;

    // A key or text without a target goes to the active form; one with a target goes to the form
    // that target belongs to.
    bool toActiveForm = (message.Kind == TKind::imKey || message.Kind == TKind::imText) && !message.Target;
    TCustomForm* form = toActiveForm ? Screen->GetActiveForm() : FormOf(message.Target);
    // A hover over nothing has no form to ask, yet must pass so that the former hint is cleared.
    bool overNothing = message.Kind == TKind::imHover && !message.Target;
    if (!overNothing && !Screen->AcceptsInput(form)) return;

    auto* control = dynamic_cast<TControl*>(message.Target);
    switch (message.Kind) {
    case TKind::imHover: return SetHintControl(message.Target, {message.X, message.Y});
    case TKind::imClick:
    case TKind::imDblClick:
    case TKind::imSelectNode:
    case TKind::imExpandNode:
    case TKind::imCollapseNode:
    case TKind::imSelectRow:
    case TKind::imDragSplitter:
    case TKind::imResizeColumn:
    case TKind::imFitColumn:
    case TKind::imPress:
    case TKind::imDrag:
    case TKind::imMiddleClick:
        if (control) DispatchPointer(message, control);
        return;
    case TKind::imRightClick:
        if (control) DispatchRightClick(message, control);
        return;
    case TKind::imKey: return form->HandleKey(message.Key, TShiftState::FromBits(message.Shift));
    case TKind::imText: return form->HandleText(message.Text);
    case TKind::imFocus:
        // Unlike a click, this does not ask for a tab stop, so a control that the Tab key skips
        // can still be focused.
        if (auto* window = dynamic_cast<TWinControl*>(control); window && window->CanFocus()) window->SetFocus();
        return;
    case TKind::imChooseMenu: return DispatchChooseMenu(message.Target);
    case TKind::imClose:
    case TKind::imActivate:
    case TKind::imResize:
    case TKind::imMove:
        if (auto* target = dynamic_cast<TCustomForm*>(message.Target)) DispatchFormMessage(message, target);
        return;
    case TKind::imCloseMenu: return;
    }
}

void TApplication::DispatchPointer(const TInputMessage& message, TControl* control) {
    // The form accepting input is not enough: the control may be hidden or disabled itself, or
    // through a parent.
    if (!control->IsShowing() || !control->IsEnabledChain()) return;
    // Dragging a splitter or a column divider, or over text, leaves the focus where it is.
    const bool dividerOrSplitter = message.Kind == TKind::imDragSplitter || message.Kind == TKind::imResizeColumn ||
                                   message.Kind == TKind::imFitColumn || message.Kind == TKind::imDrag;
    // The focus moves before the control handles the input, so its handlers run with the focus
    // already settled.
    if (!dividerOrSplitter) FocusOnPointer(control);
    control->HandleInput(message);
}

// The popup menu of the control, or of the nearest parent that has one.
void TApplication::DispatchRightClick(const TInputMessage& message, TControl* control) {
    if (!control->IsShowing() || !control->IsEnabledChain()) return;
    FocusOnPointer(control);
    // The control handles the click before its menu opens, so what it changes in response is in
    // place when the menu shows.
    control->HandleInput(message);
    const TPoint origin = control->ClientOrigin();
    // The message holds client coordinates and the menu wants a desktop point: 10,5 in a control
    // whose client origin is 200,150 opens it at 210,155.
    control->OpenPopupMenu({origin.X + message.X, origin.Y + message.Y});
}

void TApplication::DispatchChooseMenu(TComponent* target) {
    auto* item = dynamic_cast<TMenuItem*>(target);
    // A disabled item of the open popup stops here, before the close below, so the menu stays
    // open.
    if (!item || !item->GetEnabled() || !item->GetVisible()) return;
    // Dispatch left the popup open for this choice; it closes before Click, so the item's handler
    // does not run under an open menu.
    if (InOpenPopup(item)) TPopupMenu::CloseOpenMenu();
    item->Click();
}

void TApplication::DispatchFormMessage(const TInputMessage& message, TCustomForm* form) {
    switch (message.Kind) {
    case TKind::imClose: return form->Close();
    case TKind::imActivate: return form->Show();
    // For a resize X and Y carry the new width and height, for a move the new left and top; the
    // other pair keeps its present values.
    case TKind::imResize: return form->SetBounds(form->GetLeft(), form->GetTop(), message.X, message.Y);
    case TKind::imMove: return form->SetBounds(message.X, message.Y, form->GetWidth(), form->GetHeight());
    default: return;
    }
}

// ---------------------------------------------------------------------------
// Hints

// A control without a hint of its own shows its parent's.
void TApplication::SetHintControl(TComponent* target, TPoint point) {
    AnsiString hint;
    bool toolTip = false;
    if (auto* control = dynamic_cast<TControl*>(target)) {
        for (TControl* c = control; c && hint.IsEmpty(); c = c->GetParent()) hint = c->GetHint();
        // The control under the pointer decides whether a tool tip shows, even when the text came
        // from a parent.
        toolTip = control->GetShowHint();
    } else if (auto* item = dynamic_cast<TMenuItem*>(target)) {
        hint = item->GetHint();
    }
    FHintControl = target;
    FHintPoint = point;
    // "Save|Save the file" gives the tool tip "Save" and passes "Save the file" on below. With
    // tool tips off the long part is still passed on.
    FToolTip = FShowHint && toolTip ? GetShortHint(hint) : AnsiString();
    ChangeHint(GetLongHint(hint), target ? FormOf(target) : Screen->GetActiveForm());
}

void TApplication::SetHint(const AnsiString& hint) { ChangeHint(hint, Screen->GetActiveForm()); }

void TApplication::ChangeHint(const AnsiString& hint, TCustomForm* form) {
    // Hovering on with the same text and form stops here, so OnHint and the status bar are not
    // troubled at each pointer move.
    if (hint == FHint && form == FHintForm) return;
    TCustomForm* before = std::exchange(FHintForm, form);
    FHint = hint;
    // The new hint is stored by now, so the handler can read it. A handler replaces the automatic
    // display altogether.
    if (OnHint) return OnHint(this);
    // The form left behind is emptied, or it would go on showing the former hint.
    if (before && before != form) ShowAutoHint(before, AnsiString());
    if (form) ShowAutoHint(form, hint);
}

void TApplication::CancelHint() {
    FHintControl = nullptr;
    FHintPoint = {};
    FToolTip = AnsiString();
    // With a null form the last form's hint is cleared and no other form gets one, unless OnHint
    // handles the change.
    ChangeHint(AnsiString(), nullptr);
}
