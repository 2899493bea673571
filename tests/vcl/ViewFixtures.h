// What the tree and list tests share: a window that keeps the focus as a
// form does, an object whose published handlers record the events, trees
// written and read as text, the input loop, and the check of their
// published settings.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/Printers.h"
#include "vcl/ListView.h"
#include "vcl/TreeView.h"

// Stands in for a form: the top of the parent chain, keeping the focus.
class TFocusRoot : public TWinControl {
public:
    TFocusRoot() : TWinControl(nullptr) {}
    void RequestFocus(TWinControl* control) override { FFocused = control; }
    TWinControl* FocusedControl() const override { return FFocused; }
    void ControlRemoved(TControl* control) override {
        if (control == FFocused) FFocused = nullptr;
    }

private:
    TWinControl* FFocused = nullptr;
};

// Marks a node or row that the draw handlers paint navy and bold, without images.
extern int NavyMark;

class TEventLog : public TComponent {
    RTL_CLASS(TEventLog, TComponent)
public:
    TEventLog() : TComponent(nullptr) {}

    struct TTreeChange {
        TTreeNode* Node;
        TTreeNode* SelectedThen;  // the tree's selection while the handler ran
    };
    struct TRowSelect {
        TListItem* Item;
        bool Selected;
    };
    struct TDraw {
        TCustomDrawState State;
        TCustomDrawStage Stage;
        TColor FontColorThen;  // what the canvas held when the handler started
    };
    std::vector<TTreeChange> TreeChanges;
    std::vector<TRowSelect> RowSelects;
    std::vector<TDraw> Draws;
    std::vector<TListColumn*> ColumnClicks;
    int Clicks = 0;
    int DblClicks = 0;
    bool ExpandedAtDblClick = false;
    // Run by every handler after it recorded: deleting a node, moving the selection...
    std::function<void()> Then;

    void Watch(TCustomTreeView& tree);
    void Watch(TCustomListView& list);

    void TreeChanged(TObject* Sender, TTreeNode* Node);
    void RowSelected(TObject* Sender, TListItem* Item, bool Selected);
    void ColumnClicked(TObject* Sender, TListColumn* Column);
    void Clicked(TObject* Sender);
    void DblClicked(TObject* Sender);
    void DrawNode(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State, TCustomDrawStage Stage,
                  bool& PaintImages, bool& DefaultDraw);
    void DrawRow(TCustomListView* Sender, TListItem* Item, TCustomDrawState State, TCustomDrawStage Stage,
                 bool& DefaultDraw);

private:
    void Run();
};

// Trees as text: "a(a1 a2(a21)) b" is a with children a1 and a2 (a2 with
// a21), then b. Build adds to the nodes; Shape writes them back.
void Build(TTreeNodes* items, const std::string& shape, TTreeNode* parent = nullptr);
std::string Shape(const TTreeNodes* items);
// The texts of the visible rows, separated by spaces.
std::string VisibleRows(const TCustomTreeView& tree);
// The first node with this text, by absolute index; null when none has it.
TTreeNode* Find(const TCustomTreeView& tree, const std::string& text);

// Hands every queued message to its target, as Application's loop does.
void DispatchInput();

// An ordinal setting a view publishes: its default, another value, and how
// the view reads it.
struct TPublishedSetting {
    const char* Name;
    int Default;
    int Value;
    std::function<int()> Read;
};
// Each setting is published with its default, which the view holds, and the
// view reads the other value once its property is set to it.
void ExpectPublishedSettings(TControl* view, std::span<const TPublishedSetting> settings);
