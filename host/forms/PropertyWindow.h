// The object inspector: the project's forms and data modules with their
// components in a tree (controls under their parents), and the published
// properties of the selected component with their values. A property that
// refers to another component is drawn in navy.
#pragma once

#include <vector>

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/ListView.h"
#include "vcl/StatusBar.h"
#include "vcl/TreeView.h"

class TObjectInspector : public TForm {
    RTL_CLASS(TObjectInspector, TForm)
public:
    explicit TObjectInspector(TComponent* owner);

    // Shows these roots and what they own, with the images of `palette`
    // (the component palette's, looked up by class), and selects the first root.
    void Inspect(const std::vector<TComponent*>& roots, TCustomImageList* palette);

    TTreeView* ComponentTree = nullptr;
    TSplitter* TreeSplitter = nullptr;
    TListView* PropertyList = nullptr;
    TStatusBar* InspectorStatusBar = nullptr;

    void ComponentTreeChange(TObject* Sender, TTreeNode* Node);
    void PropertyListAdvancedCustomDrawItem(TCustomListView* Sender, TListItem* Item, TCustomDrawState State,
                                            TCustomDrawStage Stage, bool& DefaultDraw);

private:
    TTreeNode* AddNode(TTreeNode* parent, TComponent* component);
    // Controls under their parents, then the root's components that are not controls.
    void AddControls(TTreeNode* node, TComponent* root, TWinControl* parent);
    void AddNonVisual(TTreeNode* node, TComponent* root);
    void ShowProperties(TComponent* component);
};
