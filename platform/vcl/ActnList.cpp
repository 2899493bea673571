/*
 * Keeps actions and the clients bound to them in step. A client and its action point at each
 * other, and binding and both destructors maintain the two sides together. Changing an action's
 * caption, checked mark or the like sets the old state aside, writes the new one and hands both to
 * the clients; executing a client goes the other way, to the action's handler. Action lists hold
 * actions in order without owning them. Loops that call clients or handlers walk a copy, because
 * the real vector may change meanwhile.
 */
#include "vcl/ActnList.h"

#include <algorithm>

#include "rtl/SysUtils.h"
#include "vcl/ImgList.h"

// ---------------------------------------------------------------------------
// Clients

TActionClient::~TActionClient() {
    if (FAction) std::erase(FAction->FClients, this);
}

// Null only unbinds, and the client is told nothing. An action that has a state passes it on at
// once, with null for the earlier state as there is nothing to compare with.
void TActionClient::BindAction(TBasicAction* action, bool loading) {
    if (action == FAction) return;
    if (FAction) std::erase(FAction->FClients, this);
    FAction = action;
    if (!action) return;
    action->FClients.push_back(this);
    if (const TActionState* state = action->State()) ActionChange(TActionChange(*state, nullptr, loading));
}

bool TActionClient::ExecuteAction() { return FAction && FAction->Execute(); }

// ---------------------------------------------------------------------------
// TBasicAction

RTL_PUBLISHED(TBasicAction) {
    p.Property("OnExecute", &TBasicAction::OnExecute, &TBasicAction::OnExecute);
    p.Property("OnUpdate", &TBasicAction::OnUpdate, &TBasicAction::OnUpdate);
}

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner) {}

// Clients may outlive the action, so each loses its pointer here. BindAction(nullptr) would erase
// from FClients while this loop walks it.
TBasicAction::~TBasicAction() {
    for (TActionClient* client : FClients) client->FAction = nullptr;
}

bool TBasicAction::Execute() {
    if (!OnExecute) return false;
    OnExecute(this);
    return true;
}

bool TBasicAction::Update() {
    if (!OnUpdate) return false;
    OnUpdate(this);
    return true;
}

void TBasicAction::ClientsChanged(const TActionState& now, const TActionState& before) {
    // A client may unbind itself while it hears of the change.
    std::vector<TActionClient*> clients = FClients;
    // `now` refers to the action's live state: if a client changes the action from inside
    // ActionChange, the rest of this round shows the newest state beside the older `before`. A
    // client bound during the round is not in the copy, but BindAction has already given it the
    // state.
    for (TActionClient* client : clients)
        if (std::find(FClients.begin(), FClients.end(), client) != FClients.end())
            client->ActionChange(TActionChange(now, &before, false));
}

// ---------------------------------------------------------------------------
// TContainedAction

RTL_PUBLISHED(TContainedAction) {
    p.Property("Category", &TContainedAction::GetCategory, &TContainedAction::SetCategory);
}

TContainedAction::TContainedAction(TComponent* owner) : TBasicAction(owner) {}

// Without this the list would keep a pointer to a deleted action.
TContainedAction::~TContainedAction() { SetActionList(nullptr); }

// The action goes to the end of its new list; setting the same list again keeps its place.
void TContainedAction::SetActionList(TCustomActionList* list) {
    if (list == FActionList) return;
    if (FActionList) std::erase(FActionList->FActions, this);
    FActionList = list;
    if (list) list->FActions.push_back(this);
}

int TContainedAction::GetIndex() const {
    if (!FActionList) return -1;
    auto& actions = FActionList->FActions;
    return static_cast<int>(std::find(actions.begin(), actions.end(), this) - actions.begin());
}

void TContainedAction::SetParentComponent(TComponent* parent) {
    if (auto* list = dynamic_cast<TCustomActionList*>(parent)) SetActionList(list);
}

// ---------------------------------------------------------------------------
// TCustomAction

RTL_PUBLISHED(TCustomAction) {
    p.Property("Caption", &TCustomAction::GetCaption, &TCustomAction::SetCaption);
    p.Property("Checked", &TCustomAction::GetChecked, &TCustomAction::SetChecked).Default(false);
    p.Property("Enabled", &TCustomAction::GetEnabled, &TCustomAction::SetEnabled).Default(true);
    p.Property("GroupIndex", &TCustomAction::GetGroupIndex, &TCustomAction::SetGroupIndex).Default(0);
    p.Property("HelpContext", &TCustomAction::GetHelpContext, &TCustomAction::SetHelpContext).Default(0);
    p.Property("Hint", &TCustomAction::GetHint, &TCustomAction::SetHint);
    p.Property("ImageIndex", &TCustomAction::GetImageIndex, &TCustomAction::SetImageIndex).Default(-1);
    p.Property("ShortCut", &TCustomAction::GetShortCut, &TCustomAction::SetShortCut).Default(0);
    p.Property("Visible", &TCustomAction::GetVisible, &TCustomAction::SetVisible).Default(true);
}

TCustomAction::TCustomAction(TComponent* owner) : TContainedAction(owner) {}

// The setters test for a difference first, so setting an equal value tells no client.
template <class F>
void TCustomAction::Change(F change) {
    TActionState before = FState;
    change(FState);
    ClientsChanged(FState, before);
}

void TCustomAction::SetCaption(const AnsiString& caption) {
    if (caption != FState.Caption) Change([&](TActionState& s) { s.Caption = caption; });
}

void TCustomAction::SetHint(const AnsiString& hint) {
    if (hint != FState.Hint) Change([&](TActionState& s) { s.Hint = hint; });
}

// This action is checked and its clients told before the others are unchecked. With A checked in
// group 1, checking B sets B, then calls A's SetChecked(false), which stops at the test of
// `checked`, so the recursion goes no deeper. Unchecking may leave a group with none checked.
void TCustomAction::SetChecked(bool checked) {
    if (checked == FState.Checked) return;
    Change([&](TActionState& s) { s.Checked = checked; });
    if (!checked || FGroupIndex <= 0 || !GetActionList()) return;
    for (int i = 0; i < GetActionList()->GetActionCount(); ++i) {
        auto* other = dynamic_cast<TCustomAction*>(GetActionList()->GetAction(i));
        if (other && other != this && other->FGroupIndex == FGroupIndex) other->SetChecked(false);
    }
}

void TCustomAction::SetEnabled(bool enabled) {
    if (enabled != FState.Enabled) Change([&](TActionState& s) { s.Enabled = enabled; });
}

void TCustomAction::SetVisible(bool visible) {
    if (visible != FState.Visible) Change([&](TActionState& s) { s.Visible = visible; });
}

void TCustomAction::SetImageIndex(TImageIndex index) {
    if (index != FState.ImageIndex) Change([&](TActionState& s) { s.ImageIndex = index; });
}

void TCustomAction::SetShortCut(TShortCut shortCut) {
    if (shortCut != FState.ShortCut) Change([&](TActionState& s) { s.ShortCut = shortCut; });
}

void TCustomAction::SetGroupIndex(int index) { FGroupIndex = index; }

// OnUpdate may set Enabled, so it has to run before the test.
bool TCustomAction::Execute() {
    Update();
    return GetEnabled() && TContainedAction::Execute();
}

RTL_PUBLISHED(TAction) {}

TAction::TAction(TComponent* owner) : TCustomAction(owner) {}

// ---------------------------------------------------------------------------
// Action lists

RTL_PUBLISHED(TCustomActionList) { p.Property("Images", &TCustomActionList::GetImages, &TCustomActionList::SetImages); }

TCustomActionList::TCustomActionList(TComponent* owner) : TComponent(owner) {}

// SetActionList erases the action from FActions, so each pass shortens the vector until the loop
// ends. The actions live on without a list.
TCustomActionList::~TCustomActionList() {
    while (!FActions.empty()) FActions.back()->SetActionList(nullptr);
}

TContainedAction* TCustomActionList::GetAction(int index) const {
    if (index < 0 || index >= GetActionCount()) throw EListError(Format("List index out of bounds (%d)", index));
    return FActions[static_cast<std::size_t>(index)];
}

void TCustomActionList::SetImages(TCustomImageList* images) { ReplaceReference(this, FImages, images); }

// Zero counts as no shortcut; without the test it would match an enabled action that has none. If
// two actions share a key and the first is disabled, the second is found.
TCustomAction* TCustomActionList::FindShortCut(TShortCut shortCut) const {
    if (shortCut == 0) return nullptr;
    for (TContainedAction* a : FActions)
        if (auto* action = dynamic_cast<TCustomAction*>(a);
            action && action->GetShortCut() == shortCut && action->GetEnabled())
            return action;
    return nullptr;
}

void TCustomActionList::UpdateActions() {
    // A handler may free actions of the list.
    std::vector<TContainedAction*> actions = FActions;
    // A freed action has left FActions through its destructor, so the search misses it and its
    // pointer is not followed. Actions added by a handler wait for the next call.
    for (TContainedAction* action : actions)
        if (std::find(FActions.begin(), FActions.end(), action) != FActions.end()) action->Update();
}

void TCustomActionList::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == FImages) FImages = nullptr;
}

RTL_PUBLISHED(TActionList) {}

TActionList::TActionList(TComponent* owner) : TCustomActionList(owner) {}
