// Picking a control on screen into the tree, and the outlines of the
// controls the window shows: the selected node's, and that of the node or
// row under the pointer.
#include "viewer/PropViewMain.h"

namespace {

// Null for a null node, for a folder (ObjectOf gives null, and casting that stays null) and for an
// object that is no control, so callers pass on whatever node they have.
TControl* ControlOf(const TTreeNode* node) {
    return node ? dynamic_cast<TControl*>(TCObjectTree::ObjectOf(node)) : nullptr;
}

// The item of the rows on screen that the last frame drew under the point.
template <class TView, class TRowAt>
auto* RowAtPoint(const TView& view, TPoint point, int count, TRowAt rowAt) {
    const int top = view.GetTopRow();
    // The bound includes top plus the page size: with top 10 and a page size of 20, rows 10 to 30
    // are tested, as far as count allows.
    for (int row = top; row < count && row <= top + view.GetPageSize(); ++row)
        if (auto* item = rowAt(row); DrawnItemRect(*item).Contains(point)) return item;
    // A null pointer of the type rowAt returns, so that both returns deduce the same type.
    return decltype(rowAt(0)){};
}

}  // namespace

void TPropsView::PickActionExecute(TObject*) {
    if (!FPicker) return;
    FPicker->Start();
    StatusBar1->SetSimpleText(
        "Click a control to pick it; right-click for every control under the pointer; Esc cancels");
}

void TPropsView::OutlineSelectedActionExecute(TObject*) {
    OutlineSelectedAction->SetChecked(!OutlineSelectedAction->GetChecked());
    UpdatePicking();
}

void TPropsView::UpdatePicking() {
    // The picker exists exactly while the window is visible: the two are compared on each call,
    // and it is made or destroyed only when they differ.
    if (GetVisible() != static_cast<bool>(FPicker)) {
        FPicker.reset();
        if (GetVisible()) {
            FPicker = std::make_unique<TControlPicker>();
            FPicker->OnPick = [this](TControl* control) { SelectPicked(control); };
            FPicker->OnCancel = [this] { StatusBar1->SetSimpleText(AnsiString()); };
        }
    }
    const bool outline = GetVisible() && OutlineSelectedAction->GetChecked();
    FSelectedOutline.SetControl(outline ? ControlOf(TreeView1->GetSelected()) : nullptr);
    // While a pick is under way the pointed outline gets no control, whatever row the pointer is
    // over.
    FPointedOutline.SetControl(FPicker && !FPicker->Picking() ? PointedControl() : nullptr);
}

TControl* TPropsView::PointedControl() const {
    const TComponent* over = Application->GetHintControl();
    if (over != TreeView1 && over != ListView1) return nullptr;
    const TPoint origin = static_cast<const TControl*>(over)->ClientOrigin();
    // The hint point counts from the control's client corner: origin (300, 200) and hint point
    // (12, 40) give (312, 240), which is compared with the drawn item rectangles.
    const TPoint at{origin.X + Application->GetHintPoint().X, origin.Y + Application->GetHintPoint().Y};
    if (over == TreeView1)
        return ControlOf(RowAtPoint(*TreeView1, at, TreeView1->VisibleRowCount(),
                                    [this](int row) { return TreeView1->VisibleRow(row); }));
    TListItems* rows = ListView1->GetItems();
    const TListItem* row = RowAtPoint(*ListView1, at, rows->GetCount(), [rows](int i) { return rows->GetItem(i); });
    return row ? ControlOf(TCObjectTree::RowNode(row)) : nullptr;
}

void TPropsView::SelectPicked(TControl* control) {
    BringToFront();
    // This finds the home node, so a control that is also shown as a reference is selected under
    // its owner.
    TTreeNode* node = FTree->FindObjectNode(control);
    if (!node) return StatusBar1->SetSimpleText(NotShownReason(*control));
    SelectAndReveal(node);
    if (TreeView1->CanFocus()) TreeView1->SetFocus();
    StatusBar1->SetSimpleText("Picked " + control->ClassName() + " " + control->GetName());
}

AnsiString TPropsView::NotShownReason(const TControl& control) const {
    const TTreeSwitches switches = Switches();
    auto turnOn = [](const TAction* action) { return "turn on View > " + action->GetCaption(); };
    if (!switches.Controls) return "Controls are hidden: " + turnOn(ViewControlsAction);
    // Walks from the control up its owners and stops before the root, whose own name does not
    // matter. A named button owned by a nameless frame is reported here because of the frame.
    for (const TComponent* c = &control; c && c != FRootComponent.get() && !switches.NoNames; c = c->GetOwner())
        if (c->GetName().IsEmpty()) return "Components without a name are hidden: " + turnOn(ViewNonamesAction);
    return control.ClassName() + " " + control.GetName() + " is out of the tree's reach";
}
