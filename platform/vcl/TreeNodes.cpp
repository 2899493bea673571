// Tree nodes and the node list of a tree view: structure, absolute index,
// sorting and deletion.
#include <algorithm>
#include <type_traits>
#include <utility>

#include "rtl/SysUtils.h"
#include "rtl/TextSort.h"
#include "vcl/TreeView.h"

// ---------------------------------------------------------------------------
// TTreeNode

RTL_PUBLISHED(TTreeNode) {}

TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent, std::string_view text, void* data)
    : FOwner(owner), FParent(parent), FData(data), FLevel(parent ? parent->FLevel + 1 : 0) {
    SetTextView(text);
}

void TTreeNode::SetTextView(std::string_view text) {
    FTextData = text.data();
    FTextLength = static_cast<std::uint32_t>(text.size());
}

void TTreeNode::operator delete(TTreeNode* node, std::destroying_delete_t) {
    if (node) node->Delete();
}

void TTreeNode::SetText(const AnsiString& text) {
    const std::string_view view(text);
    if (view == GetTextView()) return;
    const std::size_t length = TTreeNodes::CaptionLength({&view, 1});
    FOwner->ReleaseText(this);
    SetTextView(FOwner->FTexts.Add({&view, 1}, length));
    if (FOwner->FTexts.WantsCompacting()) FOwner->CompactTexts();
    FOwner->TextChanged(this);
}

TTreeNode* TTreeNode::GetItem(int index) const {
    if (index < 0 || index >= GetCount()) throw EListError(Format("Tree node index out of bounds (%d)", index));
    return FChildren[static_cast<std::size_t>(index)];
}

const TNodeList<TTreeNode>& TTreeNode::Siblings() const { return FParent ? FParent->FChildren : FOwner->FRoots; }

TTreeNode* TTreeNode::GetNextSibling() const {
    const auto& siblings = Siblings();
    auto next = static_cast<std::size_t>(FIndex) + 1;
    return next < siblings.size() ? siblings[next] : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
    return FIndex > 0 ? Siblings()[static_cast<std::size_t>(FIndex) - 1] : nullptr;
}

int TTreeNode::GetAbsoluteIndex() const {
    FOwner->EnsureIndex();
    return FAbsoluteIndex;
}

TTreeNode* TTreeNode::GetNext() const {
    FOwner->EnsureFlat();
    int next = FAbsoluteIndex + 1;
    return next < FOwner->FCount ? FOwner->FFlat[static_cast<std::size_t>(next)] : nullptr;
}

bool TTreeNode::ComesBefore(const TTreeNode* other) const {
    if (FOwner->FIndexValid) return FAbsoluteIndex < other->FAbsoluteIndex;
    const TTreeNode *x = this, *y = other;
    while (x->FLevel > y->FLevel) x = x->FParent;
    while (y->FLevel > x->FLevel) y = y->FParent;
    if (x == y) return FLevel < other->FLevel;  // one holds the other
    while (x->FParent != y->FParent) {
        x = x->FParent;
        y = y->FParent;
    }
    return x->FIndex < y->FIndex;
}

bool TTreeNode::ChangeExpanded(bool expanded) {
    if (expanded == GetExpanded() || (expanded && FChildren.empty())) return false;
    FFlags ^= nfExpanded;
    if (expanded && FParent) FParent->FFlags |= nfChildExpanded;
    return true;
}

void TTreeNode::SetExpanded(bool expanded) {
    if (expanded) Expand(false);
    else Collapse(false);
}

void TTreeNode::Expand(bool recursive) {
    bool changed = ChangeExpanded(true);
    std::vector<TTreeNode*> below;
    if (recursive) below = FOwner->ExpandBelow(this, true, changed);
    if (!changed) return;
    // Expanded all the way down, the node shows every node below it.
    GetTreeView()->ShowBelow(this, recursive ? &below : nullptr);
    GetTreeView()->ExpansionChanged(false);
}

void TTreeNode::Collapse(bool recursive) {
    bool changed = ChangeExpanded(false);
    if (recursive) {
        FOwner->ExpandBelow(this, false, changed);
        FFlags &= static_cast<std::uint8_t>(~nfChildExpanded);
    }
    if (!changed) return;
    GetTreeView()->ShowBelow(this);
    GetTreeView()->ExpansionChanged(true);
}

bool TTreeNode::IsVisible() const {
    for (const TTreeNode* p = FParent; p; p = p->FParent)
        if (!p->GetExpanded()) return false;
    return true;
}

// The topmost ancestor expanded here was shown already: its rows take in
// those of every ancestor expanded below it.
void TTreeNode::MakeVisible() {
    TTreeNode* top = nullptr;
    for (TTreeNode* p = FParent; p; p = p->FParent)
        if (p->ChangeExpanded(true)) top = p;
    if (top) {
        GetTreeView()->ShowBelow(top);
        GetTreeView()->ExpansionChanged(false);
    }
    GetTreeView()->RequestScroll(this);
}

bool TTreeNode::GetSelected() const { return GetTreeView()->GetSelected() == this; }

void TTreeNode::SetSelected(bool selected) {
    if (selected) GetTreeView()->SetSelected(this);
    else if (GetSelected()) GetTreeView()->SetSelected(nullptr);
}

void TTreeNode::Delete() { FOwner->Delete(this); }

TCustomTreeView* TTreeNode::GetTreeView() const { return FOwner->FOwner; }

// ---------------------------------------------------------------------------
// TTreeNodes

RTL_PUBLISHED(TTreeNodes) {}

TTreeNodes::TTreeNodes(TCustomTreeView* owner) : FOwner(owner) {}

TTreeNodes::~TTreeNodes() { Clear(); }

void TTreeNodes::RaiseForeign(const char* what) {
    throw EInvalidOperation(Format("The %s is not a node of this tree", what));
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, std::string_view text) {
    return AddChildObject(parent, text, nullptr);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, std::string_view text, void* data) {
    return AddChildObject(parent, {&text, 1}, data);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, std::span<const std::string_view> caption, void* data) {
    CheckOwn(parent, "parent");
    return AddNode(parent, caption, data, nullptr);
}

TTreeNode* TTreeNodes::InsertObject(TTreeNode* sibling, std::string_view text, void* data) {
    CheckOwn(sibling, "sibling");
    return AddNode(sibling ? sibling->FParent : nullptr, {&text, 1}, data, sibling);
}

TTreeNode* TTreeNodes::AddNode(TTreeNode* parent, std::span<const std::string_view> caption, void* data,
                               TTreeNode* before) {
    auto& siblings = SiblingsOf(parent);
    std::string_view kept = FTexts.Add(caption, CaptionLength(caption));
    TTreeNode* node;
    try {
        node = FArena.Make(this, parent, kept, data);
    } catch (...) {
        FTexts.Release(kept);
        throw;
    }
    TTreeNode** at = before ? siblings.begin() + before->FIndex : siblings.end();
    if (Sorting()) {
        if (IsUpdating()) SortLater(parent);
        else at = SortedPlace(siblings, node);
    }
    // Inside an update the flat index is left to be made anew when asked for.
    bool last = !IsUpdating() && at == siblings.end() && EndsTheOrder(parent);
    try {
        // Last is the rule, a node at a time as a tree is built: the short way.
        if (at == siblings.end()) {
            siblings.push_back(node, FArrays);
            node->FIndex = static_cast<std::int32_t>(siblings.size() - 1);
        } else {
            at = siblings.insert(at, node, FArrays);
            Renumber(siblings, static_cast<std::size_t>(at - siblings.begin()));
        }
    } catch (...) {
        ReleaseText(node);
        FArena.Destroy(node);
        throw;
    }
    ++FCount;
    if (last) {
        node->FAbsoluteIndex = static_cast<std::int32_t>(FFlat.size());
        FFlat.push_back(node);
        FOwner->RowsChanged();
    } else {
        StructureChanged();
    }
    return node;
}

// Building a tree depth first always appends at the end of the order; the
// bounded look up from the last node keeps that common case free of reindexing.
bool TTreeNodes::EndsTheOrder(const TTreeNode* parent) const {
    if (!FIndexValid || !FFlatValid) return false;
    if (!parent) return true;
    const TTreeNode* n = FFlat.back();
    for (int steps = 0; n && steps < 16; ++steps, n = n->FParent)
        if (n == parent) return true;
    return false;
}

TTreeNode* TTreeNodes::Following(const TTreeNode* node, const TTreeNode* top, bool descend) {
    if (descend && !node->FChildren.empty()) return node->FChildren.front();
    for (; node && node != top; node = node->FParent)
        if (TTreeNode* next = node->GetNextSibling()) return next;
    return nullptr;
}

// Walking a big sorted tree meets its nodes all over memory, one after the
// other; counting descendants goes through the slots in order and numbering
// through each child array, whose nodes the processor fetches together.
void TTreeNodes::EnsureIndex() const {
    if (FIndexValid) return;
    if (!ParentsComeFirst()) return NumberByWalk();
    CountDescendants();
    NumberSiblings(FRoots, 0);
    FArena.ForEach([](TTreeNode* n) { NumberSiblings(n->FChildren, n->FAbsoluteIndex + 1); });
    FIndexValid = true;
}

void TTreeNodes::NumberByWalk() const {
    FFlat.clear();
    FFlat.reserve(static_cast<std::size_t>(FCount));
    for (TTreeNode* n = GetFirstNode(); n; n = Following(n, nullptr, true)) {
        n->FAbsoluteIndex = static_cast<std::int32_t>(FFlat.size());
        FFlat.push_back(n);
    }
    FIndexValid = FFlatValid = true;
}

// A node's descendants all lie after it, so going backwards each node has
// its count complete when it is met, and adds it to its parent's. A parent
// starts its count at the first child that adds to it (nfCounted), so no
// pass is needed to clear them first.
void TTreeNodes::CountDescendants() const {
    FArena.ForEachReversed([](TTreeNode* n) {
        if (!(n->FFlags & TTreeNode::nfCounted)) n->FAbsoluteIndex = 0;
        n->FFlags &= static_cast<std::uint8_t>(~TTreeNode::nfCounted);
        if (TTreeNode* parent = n->FParent) {
            if (!(parent->FFlags & TTreeNode::nfCounted)) parent->FAbsoluteIndex = 0;
            parent->FFlags |= TTreeNode::nfCounted;
            parent->FAbsoluteIndex += n->FAbsoluteIndex + 1;
        }
    });
}

void TTreeNodes::NumberSiblings(const TSiblings& siblings, std::int32_t first) {
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (i + Ahead < siblings.size()) __builtin_prefetch(siblings[i + Ahead]);
        TTreeNode* node = siblings[i];
        const std::int32_t descendants = node->FAbsoluteIndex;
        node->FIndex = static_cast<std::int32_t>(i);
        node->FAbsoluteIndex = first;
        first += descendants + 1;
    }
}

void TTreeNodes::EnsureFlat() const {
    if (FFlatValid) return;
    EnsureIndex();
    if (FFlatValid) return;
    FFlat.assign(static_cast<std::size_t>(FCount), nullptr);
    FArena.ForEach([this](TTreeNode* n) { FFlat[static_cast<std::size_t>(n->FAbsoluteIndex)] = n; });
    FFlatValid = true;
}

TTreeNode* TTreeNodes::GetNodeFromIndex(int index) const {
    if (index < 0 || index >= FCount) throw EListError(Format("Tree node index out of bounds (%d)", index));
    EnsureFlat();
    return FFlat[static_cast<std::size_t>(index)];
}

// Sorting reorders everything: the flat index goes before the sort rather
// than after it, so the sort's buffers do not come on top of it, and it is
// made anew at its exact size.
void TTreeNodes::DropIndex() {
    FFlat = std::vector<TTreeNode*>();  // not = {}, which assigns an empty list and keeps the room
    FIndexValid = FFlatValid = false;
}

std::vector<TTreeNode*> TTreeNodes::ExpandBelow(const TTreeNode* top, bool expanded, bool& changed) {
    // Below this many children a walk of the subtree is cheap enough.
    constexpr int ManyChildren = 1024;
    const auto change = [&](TTreeNode* n) {
        changed |= n->ChangeExpanded(expanded);
        if (!expanded) n->FFlags &= static_cast<std::uint8_t>(~TTreeNode::nfChildExpanded);
    };
    std::vector<TTreeNode*> below;
    const TTreeNode* after = top ? Following(top, nullptr, false) : nullptr;
    // With the numbers at hand a branch tells its size, however few its children.
    const bool many = !top || top->GetCount() >= ManyChildren ||
                      (FIndexValid && (after ? after->FAbsoluteIndex : FCount) - top->FAbsoluteIndex > FCount / 8);
    if (many && (FIndexValid || ParentsComeFirst())) {
        EnsureIndex();
        const std::int32_t first = top ? top->FAbsoluteIndex + 1 : 0;
        const std::int32_t end = after ? after->FAbsoluteIndex : FCount;
        below.assign(static_cast<std::size_t>(end - first), nullptr);
        FArena.ForEach([&](TTreeNode* n) {
            const auto at = static_cast<std::size_t>(static_cast<std::uint32_t>(n->FAbsoluteIndex - first));
            if (at >= below.size()) return;
            change(n);
            below[at] = n;
        });
        return below;
    }
    for (TTreeNode* n = top ? Following(top, top, true) : GetFirstNode(); n; n = Following(n, top, true)) {
        change(n);
        below.push_back(n);
    }
    return below;
}

void TTreeNodes::StructureChanged() {
    FIndexValid = FFlatValid = false;
    FOwner->RowsChanged();
}

void TTreeNodes::EndUpdate() {
    if (FUpdateCount == 0) throw EInvalidOperation("EndUpdate without BeginUpdate");
    // Sorted while still inside the update, so that the end asks for one repaint.
    if (FUpdateCount == 1 && FSortPending) SortPending();
    if (--FUpdateCount > 0) return;
    // What a Clear inside the update kept and the nodes made since did not take.
    FArena.ReuseHeld();
    FArena.FreeUnused();
    FTexts.FreeUnused();
    FArrays.FreeUnused();
    FOwner->Invalidate();
}

// ---------------------------------------------------------------------------
// Sorting

bool TTreeNodes::TextBefore(const TTreeNode* a, const TTreeNode* b) {
    return CompareTextView(a->GetTextView(), b->GetTextView()) < 0;
}

// After the siblings of equal text, so adding keeps their order.
TTreeNode** TTreeNodes::SortedPlace(TSiblings& siblings, const TTreeNode* node) {
    return std::upper_bound(siblings.begin(), siblings.end(), node, TextBefore);
}

void TTreeNodes::Renumber(TSiblings& siblings, std::size_t from) {
    for (std::size_t i = from; i < siblings.size(); ++i) siblings[i]->FIndex = static_cast<std::int32_t>(i);
}

bool TTreeNodes::Sorting() const {
    TSortType type = FOwner->GetSortType();
    return type == stText || type == stBoth;
}

void TTreeNodes::SortLater(TTreeNode* parent) {
    if (parent) parent->FFlags |= TTreeNode::nfSortPending;
    else FRootsSortPending = true;
    FSortPending = true;
}

void TTreeNodes::SortEverythingLater() {
    FSortEverything = true;
    FSortPending = true;
}

// Every sibling list is sorted on its own, so the nodes are visited in the
// order of their slots rather than walked in the tree's order.
void TTreeNodes::SortPending() {
    DropIndex();
    bool sorting = Sorting();
    bool everything = FSortEverything;
    if ((FRootsSortPending || everything) && sorting) SortSiblings(FRoots);
    FArena.ForEach([&](TTreeNode* n) {
        if (((n->FFlags & TTreeNode::nfSortPending) || everything) && sorting) SortSiblings(n->FChildren);
        n->FFlags &= static_cast<std::uint8_t>(~TTreeNode::nfSortPending);
    });
    FSortPending = FRootsSortPending = FSortEverything = false;
    StructureChanged();
}

void TTreeNodes::SortSiblings(TSiblings& siblings, std::int32_t first) {
    if (siblings.size() >= 2) {
        // The siblings' captions lie all over the heap. Asked for side by
        // side here, they arrive together, where the comparisons would wait
        // for one after the other.
        for (const TTreeNode* node : siblings) __builtin_prefetch(node->FTextData);
        StableSortByText(siblings.begin(), siblings.end(), [](const TTreeNode* node) { return node->GetTextView(); });
    }
    if (first >= 0) NumberSiblings(siblings, first);
    else if (siblings.size() >= 2) Renumber(siblings, 0);
}

// What it sorts needs no pending sort any more: sorting sorted siblings
// again (stably, by the same comparison) would change nothing. Sorting
// every level, it numbers the nodes too, while each list is at hand: a
// parent's slot comes before its children's, so it is numbered first.
void TTreeNodes::AlphaSort(bool recurse) {
    DropIndex();
    const bool number = recurse && ParentsComeFirst();
    if (number) CountDescendants();
    SortSiblings(FRoots, number ? 0 : -1);
    FRootsSortPending = false;
    if (recurse) {
        FArena.ForEach([this, number](TTreeNode* n) {
            n->FFlags &= static_cast<std::uint8_t>(~TTreeNode::nfSortPending);
            // Most nodes are leaves: nothing to sort or number below them.
            if (!n->FChildren.empty()) SortSiblings(n->FChildren, number ? n->FAbsoluteIndex + 1 : -1);
        });
        FSortPending = FSortEverything = false;
    }
    StructureChanged();
    FIndexValid = number;
}

void TTreeNodes::TextChanged(TTreeNode* node) {
    if (!Sorting()) return FOwner->Changed();
    if (IsUpdating()) return SortLater(node->FParent);
    auto& siblings = SiblingsOf(node->FParent);
    siblings.erase(siblings.begin() + node->FIndex);
    siblings.insert(SortedPlace(siblings, node), node, FArrays);
    Renumber(siblings, 0);
    StructureChanged();
}

// ---------------------------------------------------------------------------
// Deletion

void TTreeNodes::ReleaseText(const TTreeNode* node) { FTexts.Release(node->GetTextView()); }

void TTreeNodes::RaiseCaptionTooLong() { throw EInvalidOperation("A node's caption may hold at most 4 GiB"); }

// Slots are visited in their order, and each caption goes to the end of the
// fresh store, so captions stay in the order their nodes lie in memory.
void TTreeNodes::CompactTexts() {
    TNodeTexts fresh;
    FArena.ForEach([&fresh](TTreeNode* node) { node->SetTextView(fresh.Add(node->GetTextView())); });
    FTexts = std::move(fresh);
}

bool TTreeNodes::Discard(TTreeNode* node) {
    InputQueue().Forget(node);
    ReleaseText(node);
    node->FChildren.reset(FArrays);
    bool selected = FOwner->NodeRemoved(node);
    // A tree being built keeps its slots in the order of making (ParentsComeFirst).
    FArena.Destroy(node, IsUpdating());
    return selected;
}

// Deepest last child first: no recursion, and every step pops the back of
// a child array.
void TTreeNodes::Delete(TTreeNode* top) {
    if (!top) throw EInvalidOperation("No node to delete");
    CheckOwn(top, "node to delete");
    bool selectionLost = false;
    int removed = 1;
    TTreeNode* node = top;
    for (;;) {
        while (!node->FChildren.empty()) node = node->FChildren.back();
        if (node == top) break;
        TTreeNode* parent = node->FParent;
        parent->FChildren.pop_back();
        selectionLost |= Discard(node);
        ++removed;
        node = parent;
    }
    TTreeNode* parent = top->FParent;
    auto& siblings = SiblingsOf(parent);
    std::size_t index = static_cast<std::size_t>(top->FIndex);
    siblings.erase(siblings.begin() + index);
    Renumber(siblings, index);
    if (parent && siblings.empty()) parent->ChangeExpanded(false);
    selectionLost |= Discard(top);
    if (FTexts.WantsCompacting()) CompactTexts();
    FCount -= removed;
    ++FRemovals;
    StructureChanged();
    if (selectionLost) FOwner->Change(nullptr);
}

// Destroying the nodes in the order of their slots reads memory from one
// end to the other, where the tree's order, after sorting, jumps all over it.
// A node's destructor only tells the object destruction listeners (its
// members are trivially destroyed, its child arrays go with the tree's), so
// while none listens and no input names a node, the nodes are let go
// without a visit. Inside an update the tree is about to be built again, so
// it keeps its blocks until EndUpdate.
static_assert(std::is_trivially_destructible_v<TNodeList<TTreeNode>>, "Clear lets nodes go without a visit");

void TTreeNodes::Clear() {
    bool any = !FRoots.empty();
    TMessageQueue& queue = InputQueue();
    if (ObjectDestructionHeard() || !queue.Empty())
        FArena.DestroyAll(
            [&queue](TTreeNode* node) {
                if (!queue.Empty()) queue.Forget(node);
            },
            IsUpdating());
    else FArena.ForgetAll(IsUpdating());
    FRoots.Forget();
    FTexts.Clear(IsUpdating());
    FArrays.Clear(IsUpdating());
    if (!any) return;
    FFlat = std::vector<TTreeNode*>();
    FIndexValid = FFlatValid = true;
    FCount = 0;
    ++FRemovals;
    bool selectionLost = FOwner->NodesCleared();
    FOwner->RowsChanged();
    if (selectionLost) FOwner->Change(nullptr);
}
