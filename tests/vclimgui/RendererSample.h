// The form of RendererSample.dfm, embedded in the GUI tests as the resource
// TRendererSample, with objects in its tree and list as the viewer shows
// them: nodes and rows that stand for a referenced object draw navy.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rtl/SysUtils.h"
#include "vcl/ActnList.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/StatusBar.h"
#include "vcl/ToolBar.h"
#include "vcl/TreeView.h"

class TRendererSample : public TForm {
    RTL_CLASS(TRendererSample, TForm)
public:
    explicit TRendererSample(TComponent* owner);

    TToolBar* ToolBar1 = nullptr;
    TToolButton* CheckedButton = nullptr;
    TToolButton* RefreshButton = nullptr;
    TToolButton* GotoButton = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TTreeView* TreeView1 = nullptr;
    TSplitter* Splitter1 = nullptr;
    TListView* ListView1 = nullptr;
    TAction* IntegerAction = nullptr;
    TAction* RefreshAction = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File1 = nullptr;
    TMenuItem* View1 = nullptr;
    TMenuItem* Refresh1 = nullptr;
    TMenuItem* Exit1 = nullptr;
    TMenuItem* Sort1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Expand1 = nullptr;

    // A node and a row standing for a referenced object, and plain ones.
    TTreeNode* ReferenceNode = nullptr;
    TTreeNode* PlainNode = nullptr;
    TListItem* ReferenceRow = nullptr;
    TListItem* PlainRow = nullptr;

    // What the handlers did, in order: "Toggle IntegerAction", "Refresh", ...
    std::vector<std::string> Log;
    // The tree's custom-draw handler raises "drawing failed".
    bool FailDrawing = false;
    // Rows the tree's custom-draw handler was asked about: it grows with every frame drawn.
    int TreeRowsDrawn = 0;
    // Logs "Exception <message>"; for Application->OnException.
    void RecordException(TObject* Sender, Exception* E);
    // Test code run by HookEvent, which any TNotifyEvent of the tests may be bound to.
    std::function<void(TObject* Sender)> Hook;
    void HookEvent(TObject* Sender) { Hook(Sender); }

    void FormCreate(TObject* Sender);
    void TreeView1AdvancedCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                         TCustomDrawStage Stage, bool& PaintImages, bool& DefaultDraw);
    void ListView1AdvancedCustomDrawItem(TCustomListView* Sender, TListItem* Item, TCustomDrawState State,
                                         TCustomDrawStage Stage, bool& DefaultDraw);
    void ToggleExecute(TObject* Sender);
    void RefreshExecute(TObject* Sender);
    void ExitClick(TObject* Sender);
    void AboutClick(TObject* Sender);
    void ExpandClick(TObject* Sender);
};
