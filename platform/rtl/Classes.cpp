/*
 * Keeps trees of components that own each other, and the string lists and item collections that
 * report their own changes. Owner and component point at each other, and insertion and removal
 * update both sides together. A dying component first tells the listeners and the components
 * linked to it, then deletes what it owns, and leaves its owner last. Those deletions share one
 * nesting counter and one waiting list across the process. String lists build their bulk
 * operations on a few virtual primitives and report through Changed, while collection items enter
 * and leave their collection in their own constructor and destructor.
 */
#include "rtl/Classes.h"

#include <algorithm>
#include <utility>

#include "rtl/Filer.h"
#include "rtl/Listeners.h"
#include "rtl/SysUtils.h"

RTL_PUBLISHED(TPersistent) {}

// The source decides how to copy itself, through its AssignTo. A null source ends in this object's
// own AssignTo with a null dest, which raises in the base version.
void TPersistent::Assign(TPersistent* source) {
    if (source) source->AssignTo(this);
    else AssignTo(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) {
    throw EConvertError("Cannot assign a " + ClassName() + " to a " + (dest ? dest->ClassName() : AnsiString("nil")));
}

void TPersistent::DefineProperties(TFiler*) {}

// ---------------------------------------------------------------------------
// TComponent

RTL_PUBLISHED(TComponent) {
    p.Property("Name", &TComponent::FName, &TComponent::SetName).Stored(false);
    p.Property("Tag", &TComponent::FTag, &TComponent::FTag).Default(0);
}

namespace {
// Never destroyed: components are destroyed, and announced, while the
// statics are torn down at exit.
TListenerList<TComponent*>& DestructionListeners() {
    static auto* listeners = new TListenerList<TComponent*>;
    return *listeners;
}

// How many deletions of held components are running inside each other, and
// the components whose deletion waits until the outermost one is done.
constexpr int MaxNestedDestruction = 64;
int NestedDestruction = 0;
std::vector<TComponent*>& WaitingDestruction() {
    static auto* waiting = new std::vector<TComponent*>;
    return *waiting;
}
}  // namespace

TListenerHandle AddDestructionListener(TDestructionListener listener) {
    return DestructionListeners().Add(std::move(listener));
}

// The owner's Notification runs while only the TComponent part of this object exists, so an
// override must not use the derived type on opInsert. The name is still empty here, so the
// duplicate check in InsertComponent cannot raise.
TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    FComponentState << csDestroying;
    // Deleted directly while its deletion was waiting: without this, DeleteHeld would delete it a
    // second time.
    if (FWaitingDestruction) std::erase(WaitingDestruction(), this);
    // Derived destructors have already run, so a listener can use the object only as a TComponent.
    DestructionListeners().Call(this);
    // Links are stored on both sides, so this one is cut on both before the call. The back is read
    // afresh each time because Notification may change the list.
    while (!FFreeNotifies.empty()) {
        TComponent* c = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        std::erase(c->FFreeNotifies, this);
        c->Notification(this, opRemove);
    }
    DestroyComponents();
    // The owner is already null when DestroyComponents deleted this component, so the owner gets
    // no opRemove on that path.
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::SetName(const AnsiString& name) {
    if (name == FName) return;
    if (!name.IsEmpty() && !IsValidIdent(name)) throw EComponentError("'" + name + "' is not a valid component name");
    if (FOwner && !name.IsEmpty()) {
        // The lookup ignores case, so changing "edit1" to "Edit1" finds this same component and is
        // allowed.
        TComponent* other = FOwner->FindComponent(name);
        if (other && other != this) throw EComponentError("A component named " + name + " already exists");
    }
    // The index key is computed from FName, so the old entry has to go before the name changes.
    if (FOwner) FOwner->UnindexName(this);
    FName = name;
    if (FOwner) FOwner->IndexName(this);
}

void TComponent::ComponentIndexError(int index) { throw EListError(Format("List index out of bounds (%d)", index)); }

int TComponent::GetComponentIndex() const {
    if (!FOwner) return -1;
    auto& list = FOwner->FComponents;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

namespace {

// Below this many components a scan is as quick as the index, and costs nothing to keep.
constexpr std::size_t IndexedFrom = 32;

// The key under which CompareText finds a name: ASCII letters upper-cased, nothing else.
std::string FoldedName(const AnsiString& name) {
    std::string key = name.str();
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

}  // namespace

// Scans while the owner has fewer than 32 components; from 32 on, the first lookup builds the
// index. Once built it is kept up to date even if the count drops again, so a later lookup can use
// it without a rebuild.
TComponent* TComponent::FindComponent(const AnsiString& name) const {
    if (name.IsEmpty()) return nullptr;
    if (FComponents.size() < IndexedFrom) {
        for (TComponent* c : FComponents)
            if (CompareText(c->FName, name) == 0) return c;
        return nullptr;
    }
    if (!FNameIndex) {
        FNameIndex = std::make_unique<TNameIndex>();
        for (TComponent* c : FComponents) IndexName(c);
    }
    auto found = FNameIndex->find(FoldedName(name));
    return found == FNameIndex->end() ? nullptr : found->second;
}

void TComponent::IndexName(TComponent* component) const {
    if (FNameIndex && !component->FName.IsEmpty()) FNameIndex->emplace(FoldedName(component->FName), component);
}

void TComponent::UnindexName(TComponent* component) const {
    if (!FNameIndex || component->FName.IsEmpty()) return;
    auto found = FNameIndex->find(FoldedName(component->FName));
    // emplace keeps the first entry for a key, so the entry may belong to another component and
    // must then stay.
    if (found != FNameIndex->end() && found->second == component) FNameIndex->erase(found);
}

void TComponent::InsertComponent(TComponent* component) {
    // Checked before the component leaves its old owner, so a clash raises with nothing moved.
    if (!component->FName.IsEmpty() && FindComponent(component->FName))
        throw EComponentError("A component named " + component->FName + " already exists");
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    Insert(component);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (component->FOwner != this) return;
    // Sent before the removal, so handlers still find the component in the list and its owner set.
    Notification(component, opRemove);
    Remove(component);
}

void TComponent::Insert(TComponent* component) {
    FComponents.push_back(component);
    component->FOwner = this;
    IndexName(component);
}

void TComponent::Remove(TComponent* component) {
    UnindexName(component);
    // The last component is the common case (DestroyComponents): no search.
    if (!FComponents.empty() && FComponents.back() == component) FComponents.pop_back();
    else std::erase(FComponents, component);
    component->FOwner = nullptr;
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        // Detached before deletion, so the component's destructor does not call back into this
        // owner, and one whose deletion waits holds no pointer to an owner that is gone.
        Remove(c);
        DeleteHeld(c);
    }
}

// Deletes at once up to 64 levels deep, otherwise queues. In a chain where a root owns c1, c1 owns
// c2 and so on, c64 is deleted at level 64 and c65 is queued; once the stack has unwound to level
// 0, the loop below deletes c65 at level 1 and the chain goes on from there. detach is called only
// when the deletion is put off.
void TComponent::DeleteHeld(TComponent* held, const std::function<void()>& detach) {
    if (NestedDestruction >= MaxNestedDestruction || held->FWaitingDestruction) {
        if (detach) detach();
        // The flag keeps a component from being queued twice, which would delete it twice.
        if (!std::exchange(held->FWaitingDestruction, true)) WaitingDestruction().push_back(held);
        return;
    }
    ++NestedDestruction;
    delete held;
    --NestedDestruction;
    // Inner calls leave the queue to the outermost one; draining it here would deepen the stack
    // again.
    if (NestedDestruction > 0) return;
    auto& waiting = WaitingDestruction();
    while (!waiting.empty()) {
        TComponent* next = waiting.back();
        waiting.pop_back();
        // Cleared because the entry is already off the list, which spares the destructor a search.
        next->FWaitingDestruction = false;
        ++NestedDestruction;
        delete next;
        --NestedDestruction;
    }
}

// Recorded on both sides, so whichever of the two is destroyed first notifies the other and leaves
// no dangling pointer in its list. Asking twice keeps one link.
void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end()) {
        FFreeNotifies.push_back(component);
        component->FFreeNotifies.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    std::erase(FFreeNotifies, component);
    if (component) std::erase(component->FFreeNotifies, this);
}

// The link also ends when a component merely leaves its owner and lives on, since RemoveComponent
// sends opRemove too.
void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove) RemoveFreeNotification(component);
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::BeginLoading() { FComponentState << csLoading << csReading; }

// An override that does not call this one leaves IsLoading true.
void TComponent::Loaded() { FComponentState >> csLoading >> csReading; }

// ---------------------------------------------------------------------------
// TStrings

RTL_PUBLISHED(TStrings) {}

void TStrings::BeginUpdate() { ++FUpdateCount; }

// Calls nest, and the outermost one reports, even if nothing was changed in between. The count
// reaches zero before Changed runs, which is what lets TStringList call OnChange. A surplus call
// is ignored.
void TStrings::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

int TStrings::Add(const AnsiString& text, TObject* object) {
    int index = GetCount();
    Insert(index, text, object);
    return index;
}

int TStrings::IndexOf(const AnsiString& text) const {
    for (int i = 0; i < GetCount(); ++i)
        if (CompareText(Get(i), text) == 0) return i;
    return -1;
}

AnsiString TStrings::GetText() const {
    AnsiString text;
    for (int i = 0; i < GetCount(); ++i) text += Get(i) + "\n";
    return text;
}

void TStrings::SetText(const AnsiString& text) {
    BeginUpdate();
    try {
        Clear();
        const std::string& s = text.str();
        std::size_t start = 0;
        // For "a\r\nb", the CR at 1 adds "a", the LF at 2 is skipped and start becomes 3, so the
        // tail "b" is added after the loop. Two LFs in a row give an empty line between them.
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] != '\r' && s[i] != '\n') continue;
            Add(AnsiString(s.substr(start, i - start)));
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < s.size()) Add(AnsiString(s.substr(start)));
    } catch (...) {
        // Without this the update count would stay raised and OnChange would stay silent.
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStrings::Assign(TPersistent* source) {
    if (auto* other = dynamic_cast<TStrings*>(source)) {
        BeginUpdate();
        Clear();
        for (int i = 0; i < other->GetCount(); ++i) Add(other->Get(i), other->GetObject(i));
        EndUpdate();
        return;
    }
    // Null and sources that are not string lists go through AssignTo, which raises unless
    // overridden.
    TPersistent::Assign(source);
}

void TStrings::DefineProperties(TFiler* filer) {
    // The handler captures this, so it must not run after the list is gone. A value that is not a
    // list raises before Clear and keeps the old lines; a wrong item raises after the items before
    // it were added.
    filer->DefineProperty("Strings", [this](const TFilerValue& value) {
        if (value.Kind != TFilerValue::vaList) throw EReadError("Strings must be a list of strings");
        BeginUpdate();
        Clear();
        for (const TFilerValue& item : value.Items) {
            if (item.Kind != TFilerValue::vaString) {
                EndUpdate();
                throw EReadError(AnsiString("Strings must be a list of strings, not ") + item.KindName());
            }
            Add(item.Text);
        }
        EndUpdate();
    });
}

// ---------------------------------------------------------------------------
// TStringList

RTL_PUBLISHED(TStringList) {}

// limit is itself allowed: GetCount() - 1 for reaching an item, GetCount() for inserting at the
// end. On an empty list the former is -1 and rejects every index.
void TStringList::CheckIndex(int index, int limit) const {
    if (index < 0 || index > limit) throw EListError(Format("List index out of bounds (%d)", index));
}

AnsiString TStringList::Get(int index) const {
    CheckIndex(index, GetCount() - 1);
    return FItems[static_cast<std::size_t>(index)].Text;
}

void TStringList::Put(int index, const AnsiString& text) {
    CheckIndex(index, GetCount() - 1);
    FItems[static_cast<std::size_t>(index)].Text = text;
    Changed();
}

TObject* TStringList::GetObject(int index) const {
    CheckIndex(index, GetCount() - 1);
    return FItems[static_cast<std::size_t>(index)].Object;
}

void TStringList::Insert(int index, const AnsiString& text, TObject* object) {
    CheckIndex(index, GetCount());
    FItems.insert(FItems.begin() + index, TItem{text, object});
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index, GetCount() - 1);
    FItems.erase(FItems.begin() + index);
    Changed();
}

// The new items carry no object. An empty texts still counts as a change.
void TStringList::InsertItems(int index, const std::vector<AnsiString>& texts) {
    CheckIndex(index, GetCount());
    std::vector<TItem> items;
    items.reserve(texts.size());
    for (const AnsiString& text : texts) items.push_back({text});
    FItems.insert(FItems.begin() + index, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    Changed();
}

void TStringList::DeleteItems(int index, int count) {
    CheckIndex(index, GetCount());
    // Subtracting avoids the overflow that index + count could have. With 5 items and index 3,
    // count may be at most 2.
    if (count < 0 || count > GetCount() - index) throw EListError(Format("List count out of bounds (%d)", count));
    FItems.erase(FItems.begin() + index, FItems.begin() + index + count);
    Changed();
}

void TStringList::Clear() {
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

void TStringList::Changed() {
    // Three Adds inside one update raise the revision by 4, as EndUpdate calls Changed once more,
    // while OnChange runs once.
    ++FRevision;
    if (UpdateCount() == 0 && OnChange) OnChange();
}

// ---------------------------------------------------------------------------
// Collections

RTL_PUBLISHED(TCollectionItem) {}

TCollectionItem::TCollectionItem(TCollection* collection) : FCollection(collection) {
    if (collection) collection->FItems.push_back(this);
}

TCollectionItem::~TCollectionItem() {
    // Deleting an item directly is therefore allowed, but the collection's Changed is not called
    // then.
    if (FCollection) std::erase(FCollection->FItems, this);
}

int TCollectionItem::GetIndex() const {
    if (!FCollection) return -1;
    auto& items = FCollection->FItems;
    return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

RTL_PUBLISHED(TCollection) {}

TCollection::TCollection(TClass itemClass) : FItemClass(itemClass) {}

// Changed resolves to TCollection's own version here, because the derived part is already
// destroyed.
TCollection::~TCollection() { Clear(); }

TCollectionItem* TCollection::GetItem(int index) const {
    if (index < 0 || index >= GetCount()) throw EListError(Format("List index out of bounds (%d)", index));
    return FItems[static_cast<std::size_t>(index)];
}

TCollectionItem* TCollection::Add() {
    TObject* made = FItemClass->CreateItem(this);
    auto* item = dynamic_cast<TCollectionItem*>(made);
    // The item must have registered itself with this collection through its constructor; anything
    // else is deleted and refused.
    if (!item || item->FCollection != this) {
        delete made;
        throw EInvalidOperation(FItemClass->ClassName() + " is not an item of this collection");
    }
    Changed();
    return item;
}

void TCollection::Delete(int index) {
    delete GetItem(index);
    Changed();
}

// The loop ends because each item's destructor takes it out of FItems.
void TCollection::Clear() {
    if (FItems.empty()) return;
    while (!FItems.empty()) delete FItems.back();
    Changed();
}

const char* TFilerValue::KindName() const {
    // Indexed by Kind, so the order must match the enumerators and a new kind needs an entry here.
    static const char* names[] = {"an integer", "a number", "a string",     "an identifier",
                                  "a set",      "a list",   "a collection", "binary data"};
    return names[Kind];
}
