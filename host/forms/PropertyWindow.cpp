/*
 * Fills a tree with the components of the given roots and a list with the properties of the one
 * selected. Inspect builds the tree; ComponentTreeChange takes the component kept in the chosen
 * node and passes it to ShowProperties, which fills the list. Nodes hold bare component pointers,
 * so the tree must be built again before a node whose component was freed is selected.
 */
#include "host/forms/PropertyWindow.h"

#include <memory>

#include "host/forms/PropertyWindowText.h"
#include "rtl/Properties.h"
#include "rtl/SysUtils.h"
#include "vcl/Menus.h"

RTL_PUBLISHED(TObjectInspector) {
    RTL_FIELDS(ComponentTree, TreeSplitter, PropertyList, InspectorStatusBar);
    RTL_METHODS(ComponentTreeChange, PropertyListAdvancedCustomDrawItem);
}

namespace {
struct TPaletteImage {
    const char* ClassName;
    int Image;
};
// Where each class's picture is in the palette's image list (MainWindow.dfm).
constexpr TPaletteImage PaletteImages[] = {
    {"TButton", 9},      {"TLabel", 10},     {"TEdit", 11},         {"TCheckBox", 12}, {"TPanel", 13},
    {"TTimer", 14},      {"TPopupMenu", 15}, {"TMainMenu", 16},     {"TMemo", 17},     {"TListBox", 18},
    {"TDataSource", 19}, {"TDataTable", 20}, {"TDbConnection", 21},
};
constexpr int FormImage = 8;

// The component a class-typed property refers to, or null (also when its getter fails).
TComponent* ReferencedComponent(TObject* instance, PPropInfo prop) {
    if ((*prop->PropType)->Kind != tkClass) return nullptr;
    try {
        // The cast gives null for an object that is not a component, such as a font.
        return dynamic_cast<TComponent*>(GetObjectProp(instance, prop));
    } catch (const Exception&) {
        // The failure is not lost: InspectorValueText calls the same getter and shows its message
        // in the row.
        return nullptr;
    }
}

// Forms are recognised by type, so a TOrderForm gets 8. Other classes must match a name in the
// table exactly: a TButton gets 9, while a descendant of it under another name gets -1, no
// picture.
int ImageOf(TComponent* component) {
    if (dynamic_cast<TCustomForm*>(component)) return FormImage;
    for (const TPaletteImage& p : PaletteImages)
        if (component->ClassName() == p.ClassName) return p.Image;
    return -1;
}
}  // namespace

TObjectInspector::TObjectInspector(TComponent* owner) : TForm(owner) { ReadFormResource(); }

void TObjectInspector::Inspect(const std::vector<TComponent*>& roots, TCustomImageList* palette) {
    ComponentTree->SetImages(palette);
    TTreeNodes* nodes = ComponentTree->GetItems();
    nodes->BeginUpdate();
    nodes->Clear();
    for (TComponent* root : roots) {
        TTreeNode* node = AddNode(nullptr, root);
        if (auto* window = dynamic_cast<TWinControl*>(root)) AddControls(node, root, window);
        AddNonVisual(node, root);
        node->Expand(false);
    }
    nodes->EndUpdate();
    // With no roots there is no first node, and the selection is set to null.
    ComponentTree->SetSelected(nodes->GetFirstNode());
}

TTreeNode* TObjectInspector::AddNode(TTreeNode* parent, TComponent* component) {
    TTreeNode* node = ComponentTree->GetItems()->AddChildObject(parent, component->GetName(), component);
    node->SetImageIndex(ImageOf(component));
    // A tree node has a separate image for its selected state; without this line the picture would
    // change on selection.
    node->SetSelectedIndex(ImageOf(component));
    return node;
}

void TObjectInspector::AddControls(TTreeNode* node, TComponent* root, TWinControl* parent) {
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        TControl* control = parent->GetControl(i);
        // A control that the root does not own, such as a part another control made for itself, is
        // left out along with everything inside it.
        if (control->GetOwner() != root) continue;
        TTreeNode* child = AddNode(node, control);
        if (auto* window = dynamic_cast<TWinControl*>(control)) AddControls(child, root, window);
    }
}

// Menu items belong to their menus, which the inspector shows.
void TObjectInspector::AddNonVisual(TTreeNode* node, TComponent* root) {
    // This list goes by owner, not by parent, so it also holds the controls; they are skipped
    // because AddControls places them.
    for (int i = 0; i < root->GetComponentCount(); ++i) {
        TComponent* component = root->GetComponent(i);
        if (!dynamic_cast<TControl*>(component) && !dynamic_cast<TMenuItem*>(component)) AddNode(node, component);
    }
}

void TObjectInspector::ComponentTreeChange(TObject*, TTreeNode* Node) {
    ShowProperties(Node ? static_cast<TComponent*>(Node->GetData()) : nullptr);
}

void TObjectInspector::ShowProperties(TComponent* component) {
    TListItems* rows = PropertyList->GetItems();
    rows->BeginUpdate();
    rows->Clear();
    if (component) {
        PTypeInfo info = component->ClassType()->ClassInfo();
        // PropCount covers properties of every kind, so the array has room for whatever passes the
        // filter; count then says how many entries were filled.
        auto props = std::make_unique<PPropInfo[]>(static_cast<std::size_t>(GetTypeData(info)->PropCount));
        // The last argument asks for the properties sorted by name.
        int count = GetPropList(info, InspectedKinds(), props.get(), true);
        for (int i = 0; i < count; ++i) {
            PPropInfo prop = props[static_cast<std::size_t>(i)];
            TListItem* row = rows->Add();
            row->SetCaption(prop->Name.ToAnsi());
            row->GetSubItems()->Add(InspectorValueText(component, prop));
            // Non-null data marks the row as a reference to a component, which the draw handler
            // tests to pick the colour.
            row->SetData(ReferencedComponent(component, prop));
        }
        InspectorStatusBar->SetSimpleText(component->GetName() + ": " + component->ClassName());
    } else {
        InspectorStatusBar->SetSimpleText("");
    }
    rows->EndUpdate();
}

void TObjectInspector::PropertyListAdvancedCustomDrawItem(TCustomListView* Sender, TListItem* Item, TCustomDrawState,
                                                          TCustomDrawStage, bool&) {
    if (Item->GetData()) Sender->GetCanvas()->GetFont()->SetColor(clNavy);
}
