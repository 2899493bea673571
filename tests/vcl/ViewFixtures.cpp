/*
 * Records the events that tree and list views raise, turns node trees into text and back, and
 * drains the input queue, so that a test can compare plain values. Watch points a view's events at
 * one log; each handler first stores what it saw and then calls Run, which fires the test's
 * one-shot action. Build parses the same bracket notation that Shape writes, so a tree can be set
 * up and checked with one string.
 */
#include "tests/vcl/ViewFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "rtl/Properties.h"

// Only the address counts: a node or row is marked when its data pointer equals &NavyMark. The
// value is not read here.
int NavyMark = 0;

RTL_PUBLISHED(TEventLog) {
    RTL_METHODS(TreeChanged, RowSelected, ColumnClicked, Clicked, DblClicked, DrawNode, DrawRow);
}

// The events keep a pointer to this log, so it must live as long as the view can raise them.
// Several views may share one log; their records then mix in the same vectors.
void TEventLog::Watch(TCustomTreeView& tree) {
    tree.OnChange = TTVChangedEvent(this, &TEventLog::TreeChanged);
    tree.OnDblClick = TNotifyEvent(this, &TEventLog::DblClicked);
    tree.OnAdvancedCustomDrawItem = TTVAdvancedCustomDrawItemEvent(this, &TEventLog::DrawNode);
}

void TEventLog::Watch(TCustomListView& list) {
    list.OnSelectItem = TLVSelectItemEvent(this, &TEventLog::RowSelected);
    list.OnAdvancedCustomDrawItem = TLVAdvancedCustomDrawItemEvent(this, &TEventLog::DrawRow);
    list.OnColumnClick = TLVColumnClickEvent(this, &TEventLog::ColumnClicked);
    list.OnClick = TNotifyEvent(this, &TEventLog::Clicked);
}

void TEventLog::ColumnClicked(TObject*, TListColumn* Column) {
    ColumnClicks.push_back(Column);
    Run();
}

void TEventLog::Clicked(TObject*) {
    ++Clicks;
    Run();
}

void TEventLog::Run() {
    // Then is emptied before the call, so an action that raises another event finds nothing to run
    // and does not recurse. The action may also set a new Then for the next event.
    if (Then) std::exchange(Then, nullptr)();
}

void TEventLog::TreeChanged(TObject* Sender, TTreeNode* Node) {
    // The selection is read before Run, whose action may move it or delete the node. The cast is
    // unchecked: Sender has to be a tree view.
    TreeChanges.push_back({Node, static_cast<TCustomTreeView*>(Sender)->GetSelected()});
    Run();
}

void TEventLog::RowSelected(TObject*, TListItem* Item, bool Selected) {
    RowSelects.push_back({Item, Selected});
    Run();
}

void TEventLog::DblClicked(TObject* Sender) {
    ++DblClicks;
    TTreeNode* node = static_cast<TCustomTreeView*>(Sender)->GetSelected();
    // False when nothing is selected; each double click overwrites the last answer.
    ExpandedAtDblClick = node && node->GetExpanded();
    Run();
}

namespace {
void PaintMarked(TCanvas* canvas) {
    canvas->GetFont()->SetColor(clNavy);
    canvas->GetFont()->SetStyle(TFontStyles{fsBold});
}
}  // namespace

void TEventLog::DrawNode(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State, TCustomDrawStage Stage,
                         bool& PaintImages, bool& DefaultDraw) {
    // The colour is taken before PaintMarked changes it, so the record shows the canvas as the
    // view handed it over.
    Draws.push_back({State, Stage, Sender->GetCanvas()->GetFont()->GetColor()});
    if (Node->GetData() == &NavyMark) {
        PaintMarked(Sender->GetCanvas());
        PaintImages = false;
        DefaultDraw = false;
    }
    // Last, because the action may delete Node.
    Run();
}

void TEventLog::DrawRow(TCustomListView* Sender, TListItem* Item, TCustomDrawState State, TCustomDrawStage Stage,
                        bool& DefaultDraw) {
    Draws.push_back({State, Stage, Sender->GetCanvas()->GetFont()->GetColor()});
    if (Item->GetData() == &NavyMark) {
        PaintMarked(Sender->GetCanvas());
        DefaultDraw = false;
    }
    Run();
}

// ---------------------------------------------------------------------------

namespace {
// Recursive reader in which each nesting level advances the same At, so a parent resumes where its
// children stopped.
struct TShapeReader {
    TTreeNodes* Items;
    const std::string& Text;
    std::size_t At = 0;

    // Reads nodes until the text ends or a ')' is met, which it leaves for the caller to step
    // over. In "a(a1 a2) b" the inner call starts at 2 and returns at 7; the outer one goes on
    // from 8 and reads b as a's sibling.
    void Siblings(TTreeNode* parent) {
        for (;;) {
            while (At < Text.size() && Text[At] == ' ') ++At;
            if (At == Text.size() || Text[At] == ')') return;
            std::size_t start = At;
            while (At < Text.size() && !std::strchr(" ()", Text[At])) ++At;
            TTreeNode* node = Items->AddChild(parent, AnsiString(Text.substr(start, At - start)));
            if (At < Text.size() && Text[At] == '(') {
                ++At;
                Siblings(node);
                ++At;  // ')'
            }
        }
    }
};

void WriteShape(const TTreeNode* first, std::string& out) {
    for (const TTreeNode* n = first; n; n = n->GetNextSibling()) {
        if (n != first) out += ' ';
        out += n->GetText().str();
        // The brackets follow GetHasChildren, not the first child: a node that reports children
        // but has none is written "a()".
        if (n->GetHasChildren()) {
            out += '(';
            WriteShape(n->GetFirstChild(), out);
            out += ')';
        }
    }
}
}  // namespace

void Build(TTreeNodes* items, const std::string& shape, TTreeNode* parent) {
    TShapeReader{items, shape}.Siblings(parent);
}

std::string Shape(const TTreeNodes* items) {
    std::string out;
    WriteShape(items->GetFirstNode(), out);
    return out;
}

std::string VisibleRows(const TCustomTreeView& tree) {
    std::string out;
    for (int row = 0; row < tree.VisibleRowCount(); ++row) {
        if (row) out += ' ';
        out += tree.VisibleRow(row)->GetText().str();
    }
    return out;
}

TTreeNode* Find(const TCustomTreeView& tree, const std::string& text) {
    for (int i = 0; i < tree.GetItems()->GetCount(); ++i)
        if (tree.GetItems()->GetNodeFromIndex(i)->GetText() == text.c_str())
            return tree.GetItems()->GetNodeFromIndex(i);
    return nullptr;
}

void DispatchInput() {
    // The queue is tested again after each message, so input that a handler queues is delivered in
    // the same call.
    while (!InputQueue().Empty()) {
        TInputMessage message = InputQueue().Take();
        // A message whose target is null or no TControl is taken off the queue and dropped.
        if (auto* control = dynamic_cast<TControl*>(message.Target)) control->HandleInput(message);
    }
}

void ExpectPublishedSettings(TControl* view, std::span<const TPublishedSetting> settings) {
    for (const TPublishedSetting& s : settings) {
        SCOPED_TRACE(s.Name);
        PPropInfo info = GetPropInfo(view, s.Name);
        // A missing property ends the whole check here, leaving later settings untested, since
        // info is dereferenced next.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Default, s.Default);
        EXPECT_EQ(s.Read(), s.Default);
        // The defaults are compared before this write. The new value is not put back, so later
        // settings are checked on a view already changed.
        SetOrdProp(view, info, s.Value);
        EXPECT_EQ(s.Read(), s.Value);
    }
}
