// The property list: the published properties of the selected object under
// the type kinds that the thirteen filter actions select, the presets,
// Select All and Clear All, and Refresh.
#include <algorithm>
#include <vector>

#include "viewer/ItemsUpdate.h"
#include "viewer/PropViewMain.h"

namespace {

// The type kinds each filter action stands for; together they cover every kind once.
struct TKindFilter {
    TAction* TPropsView::*Action;
    std::vector<TTypeKind> Kinds;
};

const TKindFilter KindFilters[] = {
    {&TPropsView::UnknownAction, {tkUnknown}},
    {&TPropsView::IntegerAction, {tkInteger, tkInt64}},
    {&TPropsView::CharAction, {tkChar, tkWChar}},
    {&TPropsView::EnumAction, {tkEnumeration}},
    {&TPropsView::FloatAction, {tkFloat}},
    {&TPropsView::StringAction, {tkString, tkLString, tkWString}},
    {&TPropsView::SetAction, {tkSet}},
    {&TPropsView::ClassAction, {tkClass}},
    {&TPropsView::MethodAction, {tkMethod}},
    {&TPropsView::VariantAction, {tkVariant}},
    {&TPropsView::ArrayAction, {tkArray, tkDynArray}},
    {&TPropsView::RecordAction, {tkRecord}},
    {&TPropsView::InterfacesAction, {tkInterface}},
};

}  // namespace

void TPropsView::ShowProperties(TObject* object) {
    if (!object) return;
    TListItems* rows = ListView1->GetItems();
    TItemsUpdate<TListItems> update(rows);
    ClearRows();
    FPropInfoList->Fill(object, GetKindFilter());
    for (int i = 0; i < FPropInfoList->Count(); ++i) {
        TListItem* row = rows->Add();
        AnsiString name, details;
        int kind = FPropInfoList->GetRowTexts(i, name, details);
        if (kind == tkClass)
            if (TObject* held = FPropInfoList->GetObject(i)) row->SetData(FindObjectNode(held));
        row->SetImageIndex(kind);
        row->SetCaption(name);
        row->GetSubItems()->SetText(details);
    }
}

TTypeKinds TPropsView::GetKindFilter() {
    TTypeKinds kinds;
    for (const TKindFilter& filter : KindFilters) {
        bool checked = (this->*filter.Action)->GetChecked();
        for (TTypeKind kind : filter.Kinds) {
            if (checked) kinds.Include(kind);
            else kinds.Exclude(kind);
        }
    }
    return kinds;
}

void TPropsView::RefreshProperties() {
    if (TTreeNode* node = TreeView1->GetSelected()) ShowProperties(TCObjectTree::NodeObject(node));
}

void TPropsView::TreeView1Change(TObject*, TTreeNode* Node) {
    if (!Node || !Node->GetSelected()) return;
    ShowProperties(TCObjectTree::NodeObject(Node));
}

void TPropsView::UnknownActionExecute(TObject* Sender) {
    auto* action = dynamic_cast<TAction*>(Sender);
    if (!action) return;
    action->SetChecked(!action->GetChecked());
    RefreshProperties();
}

// The radio item is checked as well as the action, so that the mark moves to
// the chosen preset even when its action is still checked from an earlier
// choice (presets never clear each other's actions).
void TPropsView::ApplyPreset(TAction* preset, TMenuItem* item, std::initializer_list<TAction*> filtersOn) {
    preset->SetChecked(true);
    item->SetChecked(true);
    for (const TKindFilter& filter : KindFilters) {
        TAction* action = this->*filter.Action;
        action->SetChecked(std::find(filtersOn.begin(), filtersOn.end(), action) != filtersOn.end());
    }
    RefreshProperties();
}

void TPropsView::SimpleActionExecute(TObject*) {
    ApplyPreset(SimpleAction, Simpleproperties1, {IntegerAction, CharAction, FloatAction, StringAction});
}

void TPropsView::ComlexActionExecute(TObject*) {
    ApplyPreset(ComlexAction, Complexproperies1, {EnumAction, SetAction, ArrayAction});
}

void TPropsView::AllCalssesActionExecute(TObject*) {
    ApplyPreset(AllCalssesAction, ClassesProperties1, {ClassAction, MethodAction});
}

void TPropsView::AllPropertiesActionExecute(TObject*) {
    ApplyPreset(
        AllPropertiesAction, CommonProperties1,
        {IntegerAction, CharAction, EnumAction, FloatAction, StringAction, SetAction, ClassAction, MethodAction});
}

void TPropsView::SetAllKindFilters(bool checked) {
    CommonProperties1->SetChecked(true);
    // The filter actions are the direct items of the Property Filter menu;
    // the presets sit one level down and are left alone.
    for (int i = 0; i < Properties1->GetCount(); ++i)
        if (auto* action = dynamic_cast<TCustomAction*>(Properties1->GetItem(i)->GetAction()))
            action->SetChecked(checked);
    RefreshProperties();
}

void TPropsView::SelectAll1Click(TObject*) { SetAllKindFilters(true); }

void TPropsView::CearAll1Click(TObject*) { SetAllKindFilters(false); }

void TPropsView::RefreshActionExecute(TObject*) {
    if (GetActiveControl() == ListView1) RefreshProperties();
    else RebuildTree();
}
