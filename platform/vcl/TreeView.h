// Tree views: nodes the user expands, collapses and selects. The model keeps
// the nodes, the selection and the visible rows; the renderer draws those
// rows and posts clicks and keys back as input messages.
#pragma once

#include <cstdint>
#include <new>
#include <span>
#include <string_view>
#include <vector>

#include "vcl/Controls.h"
#include "vcl/CustomDraw.h"
#include "vcl/ImgList.h"
#include "vcl/NodeArena.h"
#include "vcl/NodeList.h"
#include "vcl/NodeTexts.h"
#include "vcl/RowKeys.h"
#include "vcl/TypeAhead.h"

class TTreeNodes;
class TCustomTreeView;

// stData and stBoth ask the platform for an OnCompare handler, which this
// tree does not have: stData keeps the order of adding, stBoth sorts by text
// like stText.
RTL_ENUM(TSortType, stNone, stData, stText, stBoth);

// One node: its caption, the data it stands for (not owned), its images and
// its place in the tree. TTreeNodes makes nodes; deleting a node, by Delete
// or by delete, deletes its whole subtree.
class TTreeNode : public TPersistent {
    RTL_CLASS(TTreeNode, TPersistent)
public:
    // The nodes live in their tree's arena: delete is Delete.
    static void operator delete(TTreeNode* node, std::destroying_delete_t);
    ~TTreeNode() override = default;

    AnsiString GetText() const { return AnsiString(GetTextView()); }
    // The caption where the tree keeps it, valid until it changes.
    std::string_view GetTextView() const { return {FTextData, FTextLength}; }
    // With SortType stText or stBoth the node moves to its sorted place
    // among its siblings (inside BeginUpdate/EndUpdate: at the outermost EndUpdate).
    void SetText(const AnsiString& text);
    void* GetData() const { return FData; }
    void SetData(void* data) { FData = data; }
    // -1: no image.
    int GetImageIndex() const { return FImageIndex; }
    inline void SetImageIndex(int index);
    int GetSelectedIndex() const { return FSelectedIndex; }
    inline void SetSelectedIndex(int index);

    TTreeNode* GetParent() const { return FParent; }
    int GetCount() const { return static_cast<int>(FChildren.size()); }
    TTreeNode* GetItem(int index) const;  // raises EListError out of range
    bool GetHasChildren() const { return !FChildren.empty(); }
    int GetIndex() const { return FIndex; }  // among its siblings
    // The place in the depth-first order of all nodes; constant time, after
    // one pass over the tree when its structure changed.
    int GetAbsoluteIndex() const;
    int GetLevel() const { return FLevel; }  // 0 for a root node
    TTreeNode* GetFirstChild() const { return FChildren.empty() ? nullptr : FChildren.front(); }
    TTreeNode* GetLastChild() const { return FChildren.empty() ? nullptr : FChildren.back(); }
    TTreeNode* GetNextSibling() const;
    TTreeNode* GetPrevSibling() const;
    TTreeNode* GetNext() const;  // the next node in absolute order; null after the last
    // Whether this node comes before the other in absolute order: by their
    // numbers while they are valid, otherwise by their paths, so that no
    // numbering is made for it. Both must be of one tree.
    bool ComesBefore(const TTreeNode* other) const;

    // A node without children is never expanded; removing its last child collapses it.
    bool GetExpanded() const { return (FFlags & nfExpanded) != 0; }
    void SetExpanded(bool expanded);
    void Expand(bool recursive);
    // Collapsing a branch that holds the selected node selects its topmost
    // collapsed ancestor (firing OnChange), so the selection stays on a visible row.
    void Collapse(bool recursive);
    bool IsVisible() const;  // every ancestor expanded
    // Expands every ancestor and asks the view to scroll the node into view.
    void MakeVisible();
    bool GetSelected() const;
    // True selects the node (see TCustomTreeView::SetSelected); false on the
    // selected node leaves the tree without a selection.
    void SetSelected(bool selected);

    void Delete();
    TTreeNodes* GetOwner() const { return FOwner; }
    TCustomTreeView* GetTreeView() const;

private:
    friend class TTreeNodes;
    friend class TCustomTreeView;
    friend class TNodeArena<TTreeNode>;
    TTreeNode(TTreeNodes* owner, TTreeNode* parent, std::string_view text, void* data);
    const TNodeList<TTreeNode>& Siblings() const;
    // Sets the expanded flag alone; true when it changed.
    bool ChangeExpanded(bool expanded);
    void SetTextView(std::string_view text);

    // nfCounted: FAbsoluteIndex holds a count of descendants being summed.
    // nfChildExpanded: a child may be expanded; without it the visible rows
    // below an expanded node are its children, taken without reading them.
    enum : std::uint8_t { nfExpanded = 1, nfSortPending = 2, nfCounted = 4, nfChildExpanded = 8 };

    // A million nodes are common, so the layout is kept tight: 88 bytes in
    // an arena slot, beside the children's array, the caption in the
    // owner's text store and the view's row slot. Every member is trivially
    // destroyed: TTreeNodes::Clear may let nodes go without their destructor.
    const char* FTextData;
    TTreeNodes* FOwner;
    TTreeNode* FParent;
    TNodeList<TTreeNode> FChildren;
    void* FData;
    std::uint32_t FTextLength;
    std::int32_t FAbsoluteIndex = 0;  // valid while the owner's numbering is
    std::int32_t FIndex = 0;
    std::int32_t FLevel;
    std::int32_t FImageIndex = -1;
    std::int32_t FSelectedIndex = -1;
    mutable std::int32_t FRow = 0;  // among the view's visible rows when they last were looked up
    std::uint8_t FFlags = 0;
};

// All nodes of a tree view (its Items). Nodes live in slots of the tree's
// arena (NodeArena.h), which Clear frees in bulk, and are kept as child arrays.
// Each node knows its place in the depth-first order, numbered again when a
// change invalidated it (a recursive AlphaSort numbers the nodes as it sorts
// them); a flat array of that order is made from the numbers when a node is
// asked for by absolute index, so scanning that way costs constant time a
// node. Nothing here recurses: deep chains are fine.
class TTreeNodes : public TPersistent {
    RTL_CLASS(TTreeNodes, TPersistent)
public:
    explicit TTreeNodes(TCustomTreeView* owner);
    ~TTreeNodes() override;  // deletes every node, firing nothing

    // The new last child of parent, or the new last root node when parent is
    // null; with SortType stText or stBoth it goes to its sorted place, after
    // the siblings of equal text (inside BeginUpdate/EndUpdate the parent is
    // sorted once at the outermost EndUpdate). Raises EInvalidOperation for
    // a parent of another tree.
    TTreeNode* AddChild(TTreeNode* parent, std::string_view text);
    TTreeNode* AddChildObject(TTreeNode* parent, std::string_view text, void* data);
    // The same with the caption in pieces, written end to end where the
    // tree keeps its captions, so that a caller need not join them first.
    TTreeNode* AddChildObject(TTreeNode* parent, std::span<const std::string_view> caption, void* data);
    // The same before the sibling, among its siblings (a null sibling: as
    // the last root node); with SortType stText or stBoth it goes to its
    // sorted place as an added node does. Raises EInvalidOperation for a
    // sibling of another tree.
    TTreeNode* InsertObject(TTreeNode* sibling, std::string_view text, void* data);
    // Deletes the node with its subtree; raises EInvalidOperation for a node
    // of another tree. Removing the selected node fires OnChange (see TCustomTreeView).
    void Delete(TTreeNode* node);
    // Destroys every node, in the order they lie in memory rather than the
    // tree's, and frees their storage (inside an update it keeps it for the
    // nodes made next, and EndUpdate frees what they did not take).
    void Clear();

    int GetCount() const { return FCount; }        // every node, at any level
    TTreeNode* GetNodeFromIndex(int index) const;  // by absolute index; raises EListError out of range
    // Calls each(node) for every node in the order the nodes lie in memory,
    // for a pass over all of them that needs no order: in a big sorted tree
    // it reads memory from one end to the other, where the absolute order
    // jumps about. The nodes must not change meanwhile.
    template <class Each>
    void ForEachInMemoryOrder(Each each) const {
        FArena.ForEach(each);
    }
    TTreeNode* GetFirstNode() const { return FRoots.empty() ? nullptr : FRoots.front(); }

    // Nested; inside, no repaint is asked for and no node is re-sorted.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();  // raises EInvalidOperation without a BeginUpdate
    bool IsUpdating() const { return FUpdateCount > 0; }
    // Counts the times nodes were removed (by Delete or Clear), so that a
    // holder of nodes can tell whether any it holds may have gone.
    std::uint64_t GetRemovalCount() const { return FRemovals; }

    TCustomTreeView* GetOwner() const { return FOwner; }

private:
    friend class TTreeNode;
    friend class TCustomTreeView;

    using TSiblings = TNodeList<TTreeNode>;
    TSiblings& SiblingsOf(TTreeNode* parent) { return parent ? parent->FChildren : FRoots; }
    // A new child of parent before `before`, one of its children, or last.
    TTreeNode* AddNode(TTreeNode* parent, std::span<const std::string_view> caption, void* data, TTreeNode* before);
    // The node after `node` in depth-first order, into its children when
    // `descend`, never leaving the subtree of `top` (null: the whole tree).
    static TTreeNode* Following(const TTreeNode* node, const TTreeNode* top, bool descend);
    static bool TextBefore(const TTreeNode* a, const TTreeNode* b);
    static TTreeNode** SortedPlace(TSiblings& siblings, const TTreeNode* node);
    static void Renumber(TSiblings& siblings, std::size_t from);
    // Numbers each sibling among the siblings and in absolute order, the
    // first at `first`, from the counts of descendants CountDescendants left.
    static void NumberSiblings(const TSiblings& siblings, std::int32_t first);
    bool Sorting() const;
    void SortLater(TTreeNode* parent);
    void SortEverythingLater();
    void SortPending();
    // Sorts one sibling list; with `first` at 0 or more numbers it too (NumberSiblings).
    void SortSiblings(TSiblings& siblings, std::int32_t first = -1);
    void AlphaSort(bool recurse);
    void TextChanged(TTreeNode* node);
    void ReleaseText(const TTreeNode* node);
    // The length of a caption given in pieces; raises EInvalidOperation past
    // 4 GiB. Checked as it is summed: a loop that may end early is not made
    // into vector code, which costs more than it saves on a caption's pieces.
    static std::size_t CaptionLength(std::span<const std::string_view> caption) {
        std::size_t length = 0;
        for (std::string_view piece : caption)
            if (length += piece.size(); length > UINT32_MAX) [[unlikely]]
                RaiseCaptionTooLong();
        return length;
    }
    [[noreturn]] static void RaiseCaptionTooLong();
    // Copies every live caption into a fresh text store (NodeTexts.h).
    void CompactTexts();
    // True when a node added as the last child of parent is also the last
    // node in absolute order, so the flat index can simply grow.
    bool EndsTheOrder(const TTreeNode* parent) const;
    // The absolute numbers, and the flat array made from them.
    void EnsureIndex() const;
    void EnsureFlat() const;
    // Whether every node lies in a later slot than its parent, so that the
    // slots backwards meet every node's descendants before the node.
    bool ParentsComeFirst() const { return FArena.InOrderMade(); }
    // Each node's count of descendants in its FAbsoluteIndex: one pass
    // backwards over the slots (ParentsComeFirst must hold).
    void CountDescendants() const;
    // The same numbers by walking the tree, for any order of the slots.
    void NumberByWalk() const;
    void DropIndex();
    // Expands or collapses every node below top (null: every node) and
    // returns them in absolute order: through the slots, by their numbers,
    // when there are many, which reads memory from one end to the other.
    std::vector<TTreeNode*> ExpandBelow(const TTreeNode* top, bool expanded, bool& changed);
    void StructureChanged();
    // A repaint, unless inside BeginUpdate/EndUpdate.
    void Changed() const;
    // Takes the node out of every reference to it and destroys it; true
    // when it was the selection.
    bool Discard(TTreeNode* node);
    // Raises EInvalidOperation for a node of another tree. Inline: every node added asks.
    void CheckOwn(const TTreeNode* node, const char* what) const {
        if (node && node->FOwner != this) [[unlikely]]
            RaiseForeign(what);
    }
    [[noreturn]] static void RaiseForeign(const char* what);

    TCustomTreeView* FOwner;
    TNodeArena<TTreeNode> FArena;
    TNodeTexts FTexts;
    TNodeArrays<TTreeNode> FArrays;  // of every child list, the roots' too
    TSiblings FRoots;
    mutable std::vector<TTreeNode*> FFlat;
    mutable bool FIndexValid = true;  // the nodes' FAbsoluteIndex
    mutable bool FFlatValid = true;
    int FCount = 0;
    int FUpdateCount = 0;
    bool FSortPending = false;
    bool FRootsSortPending = false;
    bool FSortEverything = false;
    // Counts removals, so input handling can tell whether a node it holds
    // may have gone while an event handler ran.
    std::uint64_t FRemovals = 0;
};

RTL_EVENT(TTVChangedEvent, void(TObject* Sender, TTreeNode* Node));
RTL_EVENT(TTVAdvancedCustomDrawItemEvent, void(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                               TCustomDrawStage Stage, bool& PaintImages, bool& DefaultDraw));

class TCustomTreeView : public TCustomControl {
    RTL_CLASS(TCustomTreeView, TCustomControl)
public:
    explicit TCustomTreeView(TComponent* owner);
    ~TCustomTreeView() override;

    // Cleared when the image list is destroyed.
    TCustomImageList* GetImages() const { return FImages; }
    void SetImages(TCustomImageList* images);
    int GetIndent() const { return FIndent; }
    void SetIndent(int indent);  // raises EInvalidOperation when negative
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    bool GetRowSelect() const { return FRowSelect; }
    void SetRowSelect(bool rowSelect);
    // Whether the renderer hides the highlight while the tree is not focused.
    bool GetHideSelection() const { return FHideSelection; }
    void SetHideSelection(bool hide);
    bool GetShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool show);
    bool GetShowLines() const { return FShowLines; }
    void SetShowLines(bool show);
    bool GetShowRoot() const { return FShowRoot; }
    void SetShowRoot(bool show);
    // A node whose text the view cuts off shows it whole in a tool tip
    // while the pointer rests on it.
    bool GetToolTips() const { return FToolTips; }
    void SetToolTips(bool show) { FToolTips = show; }
    TSortType GetSortType() const { return FSortType; }
    // stText or stBoth sorts the whole tree (inside an update: at its end).
    void SetSortType(TSortType sortType);
    TTreeNodes* GetItems() const { return FItems; }

    TTreeNode* GetSelected() const { return FSelected; }
    // Selects the node (null: none), makes it visible and fires OnChange
    // before returning; selecting the selected node again fires nothing.
    // Raises EInvalidOperation for a node of another tree. Deleting the
    // selected node, or Clear, leaves no selection and then fires OnChange
    // once with a null node, so a dependent view can let go of it; the
    // tree's destruction fires nothing.
    void SetSelected(TTreeNode* node);
    // Sorts children by text (CompareText), keeping nodes of equal text in
    // their order: the root nodes, and with recurse every level.
    void AlphaSort(bool recurse = true);
    void FullExpand();
    void FullCollapse();

    // The rows the renderer shows: the nodes whose ancestors are all
    // expanded, in absolute order. Kept between changes, so a frame costs
    // nothing per node.
    int VisibleRowCount() const;
    TTreeNode* VisibleRow(int row) const;           // raises EListError out of range
    int VisibleRowOf(const TTreeNode* node) const;  // -1 when hidden or not of this tree
    // Changes whenever the visible rows may have changed.
    std::uint64_t RowsRevision() const { return FRowsRevision; }
    // The node the renderer should scroll into view (MakeVisible, selection,
    // keys); Take also forgets the request.
    TTreeNode* GetScrollRequest() const { return FScrollRequest; }
    TTreeNode* TakeScrollRequest();
    // The rows that show wholly, which PgUp and PgDn go by: the renderer
    // tells how many fit and which is first as it draws. A page below 1
    // counts as 1.
    int GetPageSize() const { return FWindow.Rows; }
    void SetPageSize(int rows);
    int GetTopRow() const { return FWindow.Top; }
    void SetTopRow(int row);

    // Prepares the canvas for drawing one node (the tree's font; for the
    // selected node clHighlightText on clHighlight, otherwise the font's
    // colour on the tree's colour), runs OnAdvancedCustomDrawItem at
    // cdPrePaint and returns what the handler left. The renderer draws the
    // text in the returned colour, except that the selected node keeps the
    // tree's selection colours whatever the handler did. Raises
    // EInvalidOperation for a node of another tree.
    TCustomDrawResult PaintNode(TTreeNode* node);

    // Up/Down, Home/End, PgUp/PgDn move through the visible rows (RowKeys.h);
    // Left collapses or goes to the parent; Right expands or goes to the
    // first child; + and - expand and collapse, * expands the whole branch.
    // Every key selects and asks for a scroll; without a selection, any of
    // them selects the first row.
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    // Typed characters select the next visible node whose text starts with
    // them (TypeAhead.h).
    void KeyPress(char& key) override;
    // Whether the user is typing a node's text into it (by Application's clock).
    bool IsTyping() const;
    bool WantsKey(std::uint16_t key, TShiftState shift) const override;
    bool WantsChars() const override { return true; }
    // imSelectNode focuses the tree and selects the node; imExpandNode and
    // imCollapseNode expand and collapse it; imDblClick on a node selects
    // it, runs OnDblClick, then toggles its expansion.
    void HandleInput(const TInputMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    // At the selected node.
    TPoint PopupPoint() const override;

    TTVChangedEvent OnChange;
    TTVAdvancedCustomDrawItemEvent OnAdvancedCustomDrawItem;

private:
    friend class TTreeNodes;
    friend class TTreeNode;
    void Change(TTreeNode* node);
    // A repaint, unless the items are inside BeginUpdate/EndUpdate.
    void Changed();
    // The rows must be made again; RowsReplaced tells that they changed in place.
    void RowsChanged();
    void RowsReplaced();
    // The rows below top are replaced by what its expansion shows now (by
    // `shown`, when it is given), without reading the rows of the rest;
    // top's ancestors must be as they were.
    void ShowBelow(TTreeNode* top, const std::vector<TTreeNode*>* shown = nullptr);
    // Appends the rows an expanded node shows below it.
    static void AppendShown(TTreeNode* top, std::vector<TTreeNode*>& rows);
    // After the rows were brought up to date: the repaint, and a selection
    // that collapsing hid moved to its collapsed ancestor.
    void ExpansionChanged(bool collapsed);
    void RequestScroll(TTreeNode* node);
    void MoveTo(TTreeNode* node);
    void NavigateFrom(TTreeNode* node, std::uint16_t key);
    // Takes the node out of the view's references; true when it was the selection.
    bool NodeRemoved(const TTreeNode* node);
    // The same for every node at once.
    bool NodesCleared();
    void EnsureRows() const;
    // The node a message names; null for none, EInvalidOperation for a foreign one.
    TTreeNode* MessageNode(const TInputMessage& message) const;
    template <class Setting>
    void SetDrawing(Setting& setting, Setting value);

    TTreeNodes* FItems;
    TTreeNode* FSelected = nullptr;
    TTreeNode* FScrollRequest = nullptr;
    TCustomImageList* FImages = nullptr;
    mutable std::vector<TTreeNode*> FRows;
    mutable bool FRowsValid = true;
    std::uint64_t FRowsRevision = 0;
    int FIndent = 19;
    TRowWindow FWindow;
    TTypeAhead FTypeAhead;
    TSortType FSortType = stNone;
    bool FReadOnly = false;
    bool FRowSelect = false;
    bool FHideSelection = true;
    bool FShowButtons = true;
    bool FShowLines = true;
    bool FShowRoot = true;
    bool FToolTips = true;
    bool FDestroying = false;
};

// Inline: every node added and every image set asks for it, the nodes'
// images by way of their owner, one load nearer than the view.
inline void TTreeNodes::Changed() const {
    if (!IsUpdating()) FOwner->Invalidate();
}

inline void TCustomTreeView::Changed() { FItems->Changed(); }

inline void TCustomTreeView::RowsChanged() {
    FRowsValid = false;
    RowsReplaced();
}

inline void TCustomTreeView::RowsReplaced() {
    ++FRowsRevision;
    Changed();
}

inline void TTreeNode::SetImageIndex(int index) {
    FImageIndex = index;
    FOwner->Changed();
}

inline void TTreeNode::SetSelectedIndex(int index) {
    FSelectedIndex = index;
    FOwner->Changed();
}

class TTreeView : public TCustomTreeView {
    RTL_CLASS(TTreeView, TCustomTreeView)
public:
    using TCustomTreeView::TCustomTreeView;
};
