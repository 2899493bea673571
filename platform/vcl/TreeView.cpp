// The tree view control: settings, selection, visible rows, custom draw
// and input. The nodes themselves are in TreeNodes.cpp.
#include "vcl/TreeView.h"

#include <algorithm>
#include <utility>

#include "rtl/SysUtils.h"
#include "vcl/Forms.h"

// Keeps a flat array of the nodes whose ancestors are all expanded, and answers drawing, keys and
// clicks from it. Expansion changes either splice that array in place or mark it stale, and the
// next query rebuilds it from the roots. Keys and typed characters are turned into a target node
// that goes through MoveTo to SetSelected, which ends by firing OnChange. Handlers may delete
// nodes, so code that runs one either does not touch its node afterwards or compares the removal
// count first. Repaints pass through Changed, which stays silent while the items are being
// updated.
RTL_PUBLISHED(TCustomTreeView) {}

TCustomTreeView::TCustomTreeView(TComponent* owner) : TCustomControl(owner), FItems(new TTreeNodes(this)) {
    SetTabStop(true);
}

TCustomTreeView::~TCustomTreeView() {
    // Set before the nodes go, because Change tests it and then fires nothing. The items are
    // deleted here in the body, while the view's own members still exist.
    FDestroying = true;
    delete FItems;
}

// ---------------------------------------------------------------------------
// Settings

template <class Setting>
void TCustomTreeView::SetDrawing(Setting& setting, Setting value) {
    // An equal value returns early, so assigning a setting its current value causes no repaint.
    if (setting == value) return;
    setting = value;
    Changed();
}

void TCustomTreeView::SetImages(TCustomImageList* images) {
    if (images == FImages) return;
    // The view does not own the list. It drops its registration with the old one and registers
    // with the new one, so that Notification hears of the destruction of the list in use.
    if (FImages) RemoveFreeNotification(FImages);
    FImages = images;
    if (images) FreeNotification(images);
    Changed();
}

void TCustomTreeView::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation == opRemove && component == FImages) {
        // Cleared directly rather than through SetImages, which would call back into a component
        // that is already going away.
        FImages = nullptr;
        Changed();
    }
}

void TCustomTreeView::SetIndent(int indent) {
    // Tested before anything is stored, so a refused value leaves the old indent in place. Zero is
    // accepted.
    if (indent < 0) throw EInvalidOperation(Format("Invalid indent %d: it must not be negative", indent));
    SetDrawing(FIndent, indent);
}

void TCustomTreeView::SetRowSelect(bool rowSelect) { SetDrawing(FRowSelect, rowSelect); }
void TCustomTreeView::SetHideSelection(bool hide) { SetDrawing(FHideSelection, hide); }
void TCustomTreeView::SetShowButtons(bool show) { SetDrawing(FShowButtons, show); }
void TCustomTreeView::SetShowLines(bool show) { SetDrawing(FShowLines, show); }
void TCustomTreeView::SetShowRoot(bool show) { SetDrawing(FShowRoot, show); }

void TCustomTreeView::SetSortType(TSortType sortType) {
    if (sortType == FSortType) return;
    FSortType = sortType;
    // A type that does not sort leaves the nodes in the order they have now; the earlier order is
    // not brought back.
    if (!FItems->Sorting()) return;
    if (FItems->IsUpdating()) FItems->SortEverythingLater();
    else FItems->AlphaSort(true);
}

// Neither this nor SetTopRow asks for a repaint: the renderer calls them while it draws.
void TCustomTreeView::SetPageSize(int rows) { FWindow.Rows = std::max(rows, 1); }

void TCustomTreeView::SetTopRow(int row) { FWindow.Top = std::max(row, 0); }

// ---------------------------------------------------------------------------
// Selection, sorting, expansion

void TCustomTreeView::Change(TTreeNode* node) {
    if (!FDestroying) OnChange(this, node);
}

void TCustomTreeView::SetSelected(TTreeNode* node) {
    FItems->CheckOwn(node, "node to select");
    if (node == FSelected) return;
    // The selection is stored before ancestors are expanded and before OnChange runs, so a handler
    // that reads it sees the new node. Change comes last because its handler may select again or
    // delete the node; nothing here uses the node after it.
    FSelected = node;
    if (node) node->MakeVisible();
    Changed();
    Change(node);
}

bool TCustomTreeView::NodeRemoved(const TTreeNode* node) {
    // Only pointers are dropped here and no event is fired; the result tells the caller whether
    // the selection was lost.
    if (FScrollRequest == node) FScrollRequest = nullptr;
    if (FSelected != node) return false;
    FSelected = nullptr;
    return true;
}

// The rows go with the nodes: a cleared tree keeps no room for a million of them.
bool TCustomTreeView::NodesCleared() {
    FScrollRequest = nullptr;
    // Assigning a new vector releases the memory, where clear() would keep the capacity.
    // FRowsValid can stay as it is: an empty array is right for an empty tree, and a stale one is
    // rebuilt anyway.
    FRows = std::vector<TTreeNode*>();
    return std::exchange(FSelected, nullptr) != nullptr;
}

void TCustomTreeView::AlphaSort(bool recurse) { FItems->AlphaSort(recurse); }

// Every node is a row then, in absolute order.
void TCustomTreeView::FullExpand() {
    bool changed = false;
    std::vector<TTreeNode*> all = FItems->ExpandBelow(nullptr, true, changed);
    if (!changed) return;
    // The rows are installed before ExpansionChanged, as FullCollapse does too, so that whatever
    // follows reads the new rows.
    FRows = std::move(all);
    FRowsValid = true;
    RowsReplaced();
    ExpansionChanged(false);
}

// Only the root nodes are rows then; no order is needed to collapse them all.
void TCustomTreeView::FullCollapse() {
    bool changed = false;
    FItems->FArena.ForEach([&changed](TTreeNode* n) {
        // The |= evaluates its right side even when changed is already true, so every node is
        // collapsed. Dropping nfChildExpanded as well lets AppendShown copy child arrays whole
        // when a node is opened again.
        changed |= n->ChangeExpanded(false);
        n->FFlags &= static_cast<std::uint8_t>(~TTreeNode::nfChildExpanded);
    });
    if (!changed) return;
    FRows = std::vector<TTreeNode*>(FItems->FRoots.begin(), FItems->FRoots.end());
    FRowsValid = true;
    RowsReplaced();
    ExpansionChanged(true);
}

void TCustomTreeView::ExpansionChanged(bool collapsed) {
    if (!collapsed || !FSelected || FSelected->IsVisible()) return;
    // The walk goes on up to the root, since a collapsed ancestor higher up hides the lower ones
    // too. With C selected under B under A, and both A and B collapsed, shown goes from C to B to
    // A, and A is selected. If only B is collapsed, B is.
    TTreeNode* shown = FSelected;
    for (TTreeNode* p = FSelected->GetParent(); p; p = p->GetParent())
        if (!p->GetExpanded()) shown = p;
    SetSelected(shown);
}

// ---------------------------------------------------------------------------
// Visible rows

// A node's rows end where the next node after its subtree begins: that one
// is shown whenever the node is, its parent being one of the node's ancestors.
void TCustomTreeView::ShowBelow(TTreeNode* top, const std::vector<TTreeNode*>* shown) {
    // Stale rows cannot be spliced, so they only stay marked for rebuilding. If top itself is
    // hidden, nothing below it is in the array, and just the revision moves on.
    if (!FRowsValid) return RowsChanged();
    if (!top->IsVisible()) return RowsReplaced();
    const int row = VisibleRowOf(top);
    const TTreeNode* after = TTreeNodes::Following(top, nullptr, false);
    // With rows A, B, C, D, where B and C are children of A, collapsing A gives row 0 and end 3,
    // so B and C are erased and A, D remain. Expanding A again gives end 1: nothing is erased, and
    // B and C go in at 1.
    const int end = after ? VisibleRowOf(after) : static_cast<int>(FRows.size());
    // A lookup that fails gives -1; rather than splice at a wrong place, the whole array is made
    // again.
    if (row < 0 || end <= row) return RowsChanged();
    std::vector<TTreeNode*> made;
    if (!shown && top->GetExpanded()) AppendShown(top, made);
    const std::vector<TTreeNode*>& rows = shown ? *shown : made;
    FRows.erase(FRows.begin() + row + 1, FRows.begin() + end);
    FRows.insert(FRows.begin() + row + 1, rows.begin(), rows.end());
    RowsReplaced();
}

// A node whose children were never expanded shows its child array as it
// is; otherwise the children are read, fetched ahead, and the node learns
// when none of them is expanded any more.
void TCustomTreeView::AppendShown(TTreeNode* top, std::vector<TTreeNode*>& rows) {
    constexpr std::size_t Ahead = 8;
    struct TLevel {
        TTreeNode* Parent;
        std::size_t Next;
        bool AnyExpanded;
    };
    // An explicit stack replaces recursion, so a very deep chain of nodes cannot exhaust the call
    // stack. If top has children B and D, and B is expanded with child C, the rows come out as B,
    // C, D.
    std::vector<TLevel> levels{{top, 0, false}};
    while (!levels.empty()) {
        TLevel& level = levels.back();
        const TNodeList<TTreeNode>& children = level.Parent->FChildren;
        // Tested only on entering a level: without the flag no child is expanded, so the array is
        // copied without touching the children.
        if (level.Next == 0 && !(level.Parent->FFlags & TTreeNode::nfChildExpanded)) {
            rows.insert(rows.end(), children.begin(), children.end());
            levels.pop_back();
            continue;
        }
        if (level.Next == children.size()) {
            // All children have been read and none was expanded, so the flag is cleared and the
            // next pass can take the bulk copy.
            if (!level.AnyExpanded) level.Parent->FFlags &= static_cast<std::uint8_t>(~TTreeNode::nfChildExpanded);
            levels.pop_back();
            continue;
        }
        if (level.Next + Ahead < children.size()) __builtin_prefetch(children[level.Next + Ahead]);
        TTreeNode* child = children[level.Next++];
        rows.push_back(child);
        if (!child->GetExpanded()) continue;
        // Must come before the push: push_back may move the levels and leave this reference
        // dangling.
        level.AnyExpanded = true;
        levels.push_back({child, 0, false});
    }
}

void TCustomTreeView::EnsureRows() const {
    // The rows are a cache behind const queries, hence mutable. The flag is set only after the
    // whole array has been built.
    if (FRowsValid) return;
    FRows.clear();
    for (TTreeNode* root : FItems->FRoots) {
        FRows.push_back(root);
        if (root->GetExpanded()) AppendShown(root, FRows);
    }
    FRowsValid = true;
}

int TCustomTreeView::VisibleRowCount() const {
    EnsureRows();
    return static_cast<int>(FRows.size());
}

TTreeNode* TCustomTreeView::VisibleRow(int row) const {
    // VisibleRowCount also brings the rows up to date, so the access below reads a current array.
    if (row < 0 || row >= VisibleRowCount()) throw EListError(Format("Visible row out of bounds (%d)", row));
    return FRows[static_cast<std::size_t>(row)];
}

// A node keeps the row it was last found at; when the rows have moved
// since, the rows, in absolute order, are searched by halves.
int TCustomTreeView::VisibleRowOf(const TTreeNode* node) const {
    if (!node || node->GetOwner() != FItems) return -1;
    EnsureRows();
    // FRow is only a hint, trusted when the array holds this very node there. If two rows were
    // inserted above a node last found at 5, slot 5 holds another node; the search finds 7 and
    // stores it, and the next lookup is direct again.
    auto row = static_cast<std::size_t>(node->FRow);
    if (row < FRows.size() && FRows[row] == node) return static_cast<int>(row);
    // A hidden node has no row, so the search is skipped.
    if (!node->IsVisible()) return -1;
    auto at = std::lower_bound(FRows.begin(), FRows.end(), node,
                               [](const TTreeNode* a, const TTreeNode* b) { return a->ComesBefore(b); });
    if (at == FRows.end() || *at != node) return -1;
    node->FRow = static_cast<std::int32_t>(at - FRows.begin());
    return node->FRow;
}

void TCustomTreeView::RequestScroll(TTreeNode* node) {
    // One request is kept at a time; a later one replaces it.
    FScrollRequest = node;
    Changed();
}

TTreeNode* TCustomTreeView::TakeScrollRequest() { return std::exchange(FScrollRequest, nullptr); }

// ---------------------------------------------------------------------------
// Custom draw

TCustomDrawResult TCustomTreeView::PaintNode(TTreeNode* node) {
    if (!node) throw EInvalidOperation("No node to paint");
    // CheckOwn lets null pass, which is why null is refused separately above.
    FItems->CheckOwn(node, "node to paint");
    bool selected = node == FSelected;
    // The canvas gets its defaults before the handler runs, so that ReadRowCanvas afterwards picks
    // up what the handler changed.
    PrepareRowCanvas(GetCanvas(), GetFont(), GetColor(), selected);
    TCustomDrawState state;
    if (selected) {
        state << cdsSelected;
        if (Focused()) state << cdsFocused;
    }
    bool paintImages = true;
    bool defaultDraw = true;
    OnAdvancedCustomDrawItem(this, node, state, cdPrePaint, paintImages, defaultDraw);
    return ReadRowCanvas(GetCanvas(), paintImages, defaultDraw);
}

// ---------------------------------------------------------------------------
// Input

bool TCustomTreeView::WantsKey(std::uint16_t key, TShiftState shift) const {
    if (shift.Contains(ssAlt)) return false;
    return IsRowKey(key) || key == VK_LEFT || key == VK_RIGHT || key == VK_ADD || key == VK_SUBTRACT ||
           key == VK_MULTIPLY;
}

void TCustomTreeView::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (!WantsKey(key, shift)) return TCustomControl::KeyDown(key, shift);
    // Zeroing the key marks it as handled, even when the tree has no rows to move through.
    std::uint16_t pressed = std::exchange(key, 0);
    if (VisibleRowCount() == 0) return;
    if (!FSelected) return MoveTo(VisibleRow(0));
    NavigateFrom(FSelected, pressed);
}

void TCustomTreeView::NavigateFrom(TTreeNode* node, std::uint16_t key) {
    // The selected node may lie under a collapsed ancestor. Opening the ancestors first gives it a
    // row for the default case to start from.
    node->MakeVisible();
    switch (key) {
    case VK_LEFT:
        if (node->GetExpanded()) node->Collapse(false);
        else if (node->GetParent()) node = node->GetParent();
        break;
    case VK_RIGHT:
        if (!node->GetHasChildren()) break;
        // There is a first child, because a node without children has already left the switch.
        if (node->GetExpanded()) node = node->GetFirstChild();
        else node->Expand(false);
        break;
    case VK_ADD: node->Expand(false); break;
    case VK_SUBTRACT: node->Collapse(false); break;
    case VK_MULTIPLY: node->Expand(true); break;
    default: node = VisibleRow(RowAfterKey(key, VisibleRowOf(node), VisibleRowCount(), FWindow)); break;
    }
    MoveTo(node);
}

void TCustomTreeView::MoveTo(TTreeNode* node) {
    // SetSelected comes last, since OnChange may delete the node. The scroll is requested
    // separately because SetSelected returns at once when the node is already selected.
    FWindow.Follow(VisibleRowOf(node));
    RequestScroll(node);
    SetSelected(node);
}

// The characters that expand and collapse are no text to look for.
void TCustomTreeView::KeyPress(char& key) {
    const bool command = key == '+' || key == '-' || key == '*';
    // The cast matters where char is signed: byte 0xC3 would compare as -61 and pass for a control
    // character, but as unsigned it is 195 and counts as text.
    if (static_cast<unsigned char>(key) < ' ' || command) return TCustomControl::KeyPress(key);
    const int current = FSelected ? VisibleRowOf(FSelected) : -1;
    const int row = FTypeAhead.Type(key, Application->Now(), current, VisibleRowCount(),
                                    [this](int r) { return VisibleRow(r)->GetTextView(); });
    if (row >= 0) MoveTo(VisibleRow(row));
}

bool TCustomTreeView::IsTyping() const { return FTypeAhead.Typing(Application->Now()); }

TPoint TCustomTreeView::PopupPoint() const { return RowPopupPoint(*this, FSelected); }

TTreeNode* TCustomTreeView::MessageNode(const TInputMessage& message) const {
    // A message that names no node is valid and gives null; an item of another type or of another
    // tree raises.
    if (!message.Item) return nullptr;
    auto* node = dynamic_cast<TTreeNode*>(message.Item);
    if (!node) throw EInvalidOperation("The item of a tree message is not a tree node");
    FItems->CheckOwn(node, "node of the message");
    return node;
}

void TCustomTreeView::HandleInput(const TInputMessage& message) {
    switch (message.Kind) {
    case TInputMessage::imSelectNode:
        if (TTreeNode* node = MessageNode(message)) {
            // Focusing runs other controls' OnExit and OnEnter, which may delete nodes.
            std::uint64_t removals = FItems->FRemovals;
            if (CanFocus() && !Focused()) SetFocus();
            // The count covers every removal, so losing an unrelated node also cancels the
            // selection. That is the price of not touching a pointer that may be dead.
            if (FItems->FRemovals == removals) SetSelected(node);
        }
        break;
    case TInputMessage::imExpandNode:
        if (TTreeNode* node = MessageNode(message)) node->Expand(false);
        break;
    case TInputMessage::imCollapseNode:
        if (TTreeNode* node = MessageNode(message)) node->Collapse(false);
        break;
    case TInputMessage::imDblClick: {
        TTreeNode* node = MessageNode(message);
        // Taken before SetSelected, because OnChange can delete nodes just as the double-click
        // handler can.
        std::uint64_t removals = FItems->FRemovals;
        if (node) SetSelected(node);
        // Runs even when the click hit no node.
        DblClick();
        // The handlers may have deleted the node; then there is nothing to toggle.
        if (node && FItems->FRemovals == removals) node->SetExpanded(!node->GetExpanded());
        break;
    }
    default: TCustomControl::HandleInput(message); break;
    }
}

// ---------------------------------------------------------------------------

RTL_PUBLISHED(TTreeView) {
    // Each Default repeats the value a new view starts with, such as 19 for FIndent and true for
    // the tab stop set in the constructor. Change the two together.
    p.Property("HideSelection", &TTreeView::GetHideSelection, &TTreeView::SetHideSelection).Default(true);
    p.Property("Images", &TTreeView::GetImages, &TTreeView::SetImages);
    p.Property("Indent", &TTreeView::GetIndent, &TTreeView::SetIndent).Default(19);
    // No setter is given: the view creates and owns its items, and they are changed only through
    // the object itself.
    p.Property("Items", &TTreeView::GetItems);
    p.Property("ReadOnly", &TTreeView::GetReadOnly, &TTreeView::SetReadOnly).Default(false);
    p.Property("RowSelect", &TTreeView::GetRowSelect, &TTreeView::SetRowSelect).Default(false);
    p.Property("ShowButtons", &TTreeView::GetShowButtons, &TTreeView::SetShowButtons).Default(true);
    p.Property("ShowLines", &TTreeView::GetShowLines, &TTreeView::SetShowLines).Default(true);
    p.Property("ShowRoot", &TTreeView::GetShowRoot, &TTreeView::SetShowRoot).Default(true);
    p.Property("SortType", &TTreeView::GetSortType, &TTreeView::SetSortType).Default(stNone);
    p.Property("TabStop", &TTreeView::GetTabStop, &TTreeView::SetTabStop).Default(true);
    p.Property("ToolTips", &TTreeView::GetToolTips, &TTreeView::SetToolTips).Default(true);
    p.Property("OnAdvancedCustomDrawItem", &TTreeView::OnAdvancedCustomDrawItem, &TTreeView::OnAdvancedCustomDrawItem);
    p.Property("OnChange", &TTreeView::OnChange, &TTreeView::OnChange);
}
