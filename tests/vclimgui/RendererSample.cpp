/*
 * Fills a form with a small tree and list and records what its event handlers are asked to do, so
 * that tests can compare drawing and input with known contents. The constructor reads the form
 * resource, which has to come first because FormCreate uses the tree and list found there.
 * FormCreate marks some nodes and rows by storing a non-null data pointer, and the two custom-draw
 * handlers later pick the text colour from that pointer alone. The action and menu handlers append
 * to the shared Log.
 */
#include "tests/vclimgui/RendererSample.h"

// Names listed here can be matched with the resource's components and event handlers.
// ReferenceNode, PlainNode and the two rows are left out because FormCreate sets them.
RTL_PUBLISHED(TRendererSample) {
    RTL_FIELDS(ToolBar1, CheckedButton, RefreshButton, GotoButton, StatusBar1, TreeView1, Splitter1, ListView1,
               IntegerAction, RefreshAction, MainMenu1, File1, View1, Refresh1, Exit1, Sort1, PopupMenu1, Expand1);
    RTL_METHODS(FormCreate, TreeView1AdvancedCustomDrawItem, ListView1AdvancedCustomDrawItem, ToggleExecute,
                RefreshExecute, ExitClick, AboutClick, ExpandClick, RecordException, HookEvent);
}

// The null initialisers of the fields run before this body, so they can't wipe what the resource
// fills in.
TRendererSample::TRendererSample(TComponent* owner) : TForm(owner) { ReadFormResource(); }

namespace {
constexpr int FolderImage = 0;
constexpr int ObjectImage = 1;
constexpr int ValueImage = 2;
}  // namespace

void TRendererSample::FormCreate(TObject*) {
    TTreeNodes& nodes = *TreeView1->GetItems();
    // A null parent makes a top-level node. The form itself serves as the data, since only null or
    // not null matters. Both image indices are set so that a node keeps its picture when selected.
    auto add = [&](TTreeNode* parent, const char* text, int image, bool reference = false) {
        TTreeNode* node = nodes.AddChildObject(parent, text, reference ? this : nullptr);
        node->SetImageIndex(image);
        node->SetSelectedIndex(image);
        return node;
    };
    TTreeNode* application = add(nullptr, "Application: TApplication", FolderImage);
    TTreeNode* form = add(application, "MainForm: TMainForm", ObjectImage);
    add(form, "ToolBar1: TToolBar", ObjectImage);
    PlainNode = add(form, "TreeView1: TTreeView", ObjectImage);
    ReferenceNode = add(form, "Font: TFont", ObjectImage, true);
    add(form, "PopupMenu: TPopupMenu", ObjectImage, true);
    add(form, "StatusBar1: TStatusBar", ObjectImage);
    add(application, "Screen: TScreen", ObjectImage);
    add(nullptr, "Data modules", FolderImage);
    // Expanded after the children are added, and one level at a time, so that both levels and with
    // them all nine nodes are open.
    application->Expand(false);
    form->Expand(false);

    struct Row {
        const char* name;
        const char* value;
        const char* type;
        bool reference;
    };
    const Row rows[] = {{"Align", "alLeft", "TAlign", false},
                        {"Color", "clWindow", "TColor", false},
                        {"Font", "(TFont)", "TFont", true},
                        {"Height", "281", "Integer", false},
                        {"Images", "ImageList1", "TImageList", true},
                        {"Indent", "19", "Integer", false},
                        {"Name", "TreeView1", "TComponentName", false}};
    for (const Row& r : rows) {
        TListItem* item = ListView1->GetItems()->Add();
        item->SetCaption(r.name);
        item->SetImageIndex(r.reference ? ObjectImage : ValueImage);
        item->GetSubItems()->Add(r.value);
        item->GetSubItems()->Add(r.type);
        if (r.reference) item->SetData(this);
        // Refers to one of the two fields, and the null check keeps the first row of each kind:
        // Align becomes PlainRow and Font ReferenceRow, while Images later changes nothing.
        TListItem*& first = r.reference ? ReferenceRow : PlainRow;
        if (!first) first = item;
    }
}

void TRendererSample::TreeView1AdvancedCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState,
                                                      TCustomDrawStage, bool&, bool&) {
    // Counted before the throw, so a failing draw counts as well.
    ++TreeRowsDrawn;
    if (FailDrawing) throw Exception("drawing failed");
    if (Node->GetData()) Sender->GetCanvas()->GetFont()->SetColor(clNavy);
}

void TRendererSample::ListView1AdvancedCustomDrawItem(TCustomListView* Sender, TListItem* Item, TCustomDrawState,
                                                      TCustomDrawStage, bool&) {
    if (Item->GetData()) Sender->GetCanvas()->GetFont()->SetColor(clNavy);
}

void TRendererSample::ToggleExecute(TObject* Sender) {
    auto* action = dynamic_cast<TAction*>(Sender);
    // A sender that is null or no TAction changes nothing and leaves no entry.
    if (!action) return;
    action->SetChecked(!action->GetChecked());
    Log.push_back("Toggle " + action->GetName().str());
}

void TRendererSample::RefreshExecute(TObject*) { Log.push_back("Refresh"); }

void TRendererSample::ExitClick(TObject*) {
    Log.push_back("Exit");
    Close();
}

void TRendererSample::AboutClick(TObject*) { Log.push_back("About"); }

void TRendererSample::ExpandClick(TObject*) { Log.push_back("Expand"); }

// The message is copied into the entry, which can thus outlive the exception.
void TRendererSample::RecordException(TObject*, Exception* E) { Log.push_back("Exception " + E->Message.str()); }
