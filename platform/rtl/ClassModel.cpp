#include "rtl/ClassModel.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>

#include "rtl/Classes.h"
#include "rtl/Events.h"
#include "rtl/Listeners.h"
#include "rtl/StableSort.h"
#include "rtl/SysUtils.h"

void RaisePropertyError(const AnsiString& message) { throw EPropertyError(message); }

// ---------------------------------------------------------------------------
// Property access that a property's type doesn't offer.

namespace {
// Being noreturn, it lets the getters below end without returning a value.
[[noreturn]] void InvalidPropertyType() { RaisePropertyError("Invalid property type"); }
}  // namespace

std::int64_t TPropAccess::GetOrd(TObject*) const { InvalidPropertyType(); }
void TPropAccess::SetOrd(TObject*, std::int64_t) const { InvalidPropertyType(); }
long double TPropAccess::GetFloat(TObject*) const { InvalidPropertyType(); }
void TPropAccess::SetFloat(TObject*, long double) const { InvalidPropertyType(); }
AnsiString TPropAccess::GetStr(TObject*) const { InvalidPropertyType(); }
void TPropAccess::SetStr(TObject*, const AnsiString&) const { InvalidPropertyType(); }
TObject* TPropAccess::GetObject(TObject*) const { InvalidPropertyType(); }
void TPropAccess::SetObject(TObject*, TObject*) const { InvalidPropertyType(); }
TMethod TPropAccess::GetMethod(TObject*) const { InvalidPropertyType(); }
void TPropAccess::SetMethod(TObject*, const TMethod&) const { InvalidPropertyType(); }
Variant TPropAccess::GetVariant(TObject*) const { InvalidPropertyType(); }
void TPropAccess::SetVariant(TObject*, const Variant&) const { InvalidPropertyType(); }
std::int64_t TPropAccess::GetInt64(TObject*) const { InvalidPropertyType(); }
void TPropAccess::SetInt64(TObject*, std::int64_t) const { InvalidPropertyType(); }

// ---------------------------------------------------------------------------
// TMetaClass

TMetaClass::TMetaClass(const char* name, TClass parent, TPublishFn publish, TComponentFactory newComponent,
                       TItemFactory newItem)
    : FName(name), FParent(parent), FPublish(publish), FNewComponent(newComponent), FNewItem(newItem) {
    FTypeRecord.Kind = tkClass;
    FTypeRecord.Name.Assign(FName);
    FTypeRecord.Data.ClassType = this;
    // A child's ParentInfo points at this member, not at the record itself, so a parent must stay
    // at its address for as long as its children are in use.
    FSelfInfo = &FTypeRecord;
    FTypeRecord.Data.ParentInfo = parent ? &parent->FSelfInfo : nullptr;
}

void TMetaClass::Publish() {
    // Set before the callback runs: Ensure publishes only an Unpublished class, so a class reached
    // again through its own property types isn't published a second time.
    FState = TState::Publishing;
    try {
        if (FPublish) FPublish(*this);
        CheckOwnPropertyNames();
    } catch (...) {
        // Going back to Unpublished lets the next Ensure try again. The entries must go as well,
        // or that attempt would find its own names already taken.
        FState = TState::Unpublished;
        FOwnProperties.clear();
        FMethods.clear();
        FFields.clear();
        throw;
    }
    FState = TState::Published;
}

// Names are checked once the class has published them all (CheckOwnPropertyNames).
TPropEntry& TMetaClass::AddProperty(std::unique_ptr<TPropEntry> entry) {
    // Only the class's own properties are counted here; MergeProperties applies the same limit to
    // the total with the inherited ones.
    if (FOwnProperties.size() >= MaxProperties) RaiseTooManyProperties();
    entry->Owner = this;
    FOwnProperties.push_back(std::move(entry));
    // The reference stays good while more properties are added, since the vector moves only the
    // owning pointers, not the entries.
    return *FOwnProperties.back();
}

void TMetaClass::AddMethod(std::unique_ptr<TMethodEntry> entry) {
    // FindMethod searches ancestors too, so the Owner test is what lets a class publish a name
    // that an ancestor has. The new method then hides the inherited one, as the class itself is
    // searched first.
    if (FindMethod(entry->Name) && FindMethod(entry->Name)->Owner == this)
        RaisePropertyError(FName + " publishes the method " + entry->Name + " twice");
    entry->Owner = this;
    FMethods.push_back(std::move(entry));
}

void TMetaClass::AddField(std::unique_ptr<TFieldEntry> entry) {
    // Only this class's own fields are compared; one named like an ancestor's field is allowed and
    // is found before it.
    for (auto& own : FFields)
        if (CompareText(own->Name, entry->Name) == 0)
            RaisePropertyError(FName + " publishes the field " + entry->Name + " twice");
    FFields.push_back(std::move(entry));
}

namespace {

// The one ordering used for checking and merging. Two names are the same, ignoring case, when
// neither comes before the other.
bool NameBefore(PPropInfo a, PPropInfo b) { return CompareTextView(a->Name.View(), b->Name.View()) < 0; }

}  // namespace

// Sorted by name, so that a name given twice lies beside its twin: the
// error names the first property, in the order of publishing, whose name
// an earlier one has, as a check of each against those before it would.
void TMetaClass::CheckOwnPropertyNames() const {
    // Places are sorted rather than the entries, because FOwnProperties must keep the order of
    // publishing, from which the merge assigns indexes.
    std::vector<std::size_t> byName(FOwnProperties.size());
    std::iota(byName.begin(), byName.end(), std::size_t{0});
    auto name = [this](std::size_t i) { return FOwnProperties[i].get(); };
    std::stable_sort(byName.begin(), byName.end(),
                     [&](std::size_t a, std::size_t b) { return NameBefore(name(a), name(b)); });
    std::size_t twice = FOwnProperties.size();
    // In sorted order, a neighbour that isn't before the next one equals it, and the stable sort
    // puts the later published of the two second. For Width, Left, width, LEFT the places sort to
    // 1, 3, 0, 2; the repeats are 3 and 2, and the smaller makes the error name "width".
    for (std::size_t i = 1; i < byName.size(); ++i)
        if (!NameBefore(name(byName[i - 1]), name(byName[i]))) twice = std::min(twice, byName[i]);
    if (twice < FOwnProperties.size())
        RaisePropertyError(FName + " publishes " + name(twice)->Name.ToAnsi() + " twice");
}

void TMetaClass::RaiseTooManyProperties() const {
    RaisePropertyError(Format("%s publishes more than %d properties, the most its type data counts", FName.c_str(),
                              static_cast<int>(MaxProperties)));
}

// Merged on first use rather than when published: a class may be published
// while its parent, which names it as a property type, is still publishing.
// A redeclared property is found among the inherited ones by binary search
// (own names are unique), so a class of thousands merges in n log n.
void TMetaClass::MergeProperties() {
    Ensure();
    std::vector<PPropInfo> merged;
    // Asking the parent merges it first, and so on up to the root. The list is copied, so
    // replacing an entry below leaves the parent's own list alone.
    if (FParent) merged = FParent->Properties();
    std::vector<std::size_t> inherited(merged.size());  // places in merged, by name
    std::iota(inherited.begin(), inherited.end(), std::size_t{0});
    std::sort(inherited.begin(), inherited.end(),
              [&](std::size_t a, std::size_t b) { return NameBefore(merged[a], merged[b]); });
    for (auto& own : FOwnProperties) {
        auto same = std::lower_bound(inherited.begin(), inherited.end(), own.get(),
                                     [&](std::size_t place, PPropInfo p) { return NameBefore(merged[place], p); });
        // lower_bound gives the first inherited name not before this one, so one more comparison
        // tells whether it is equal or merely later.
        if (same != inherited.end() && !NameBefore(own.get(), merged[*same])) {
            // A redeclared property takes over the index and the place, so an index stays equal to
            // its position. If the parent has Left 0 and Top 1, a class publishing Top and Color
            // gets Top 1 and Color 2. The search order survives the replacement too, since the
            // name is equal.
            own->NameIndex = merged[*same]->NameIndex;
            merged[*same] = own.get();
        } else {
            // Checked before the index is narrowed: the highest index is then 32766 and the
            // highest count 32767, both of which fit 16 bits.
            if (merged.size() >= MaxProperties) RaiseTooManyProperties();
            own->NameIndex = static_cast<std::int16_t>(merged.size());
            merged.push_back(own.get());
        }
    }
    // The members change only once the whole list is built, so an error above leaves the class
    // unmerged and the next call starts over.
    FProperties = std::move(merged);
    FTypeRecord.Data.PropCount = static_cast<std::int16_t>(FProperties.size());
    FMerged = true;
}

// Properties() never changes once merged, so neither do its sorted copies.
void TMetaClass::SortProperties() {
    FByName = Properties();
    StableSort(FByName.begin(), FByName.end(),
               [](PPropInfo a, PPropInfo b) { return CompareTextView(a->Name.View(), b->Name.View()) < 0; });
    // Starting from the name order and sorting stably keeps the names in order within each kind.
    FByKind = FByName;
    auto kindOf = [](PPropInfo p) { return (*p->PropType)->Kind; };
    StableSort(FByKind.begin(), FByKind.end(), [&](PPropInfo a, PPropInfo b) { return kindOf(a) < kindOf(b); });
    // Each start is the number of properties whose kind is lower. Kinds 1, 1, 4 give starts 0, 0,
    // 2, 2, 2, 3 for kinds 0 to 5, so a kind without properties has the same start as the next one
    // and an empty range. The extra last element ends the last kind's group.
    for (int kind = 0; kind <= TypeKindCount; ++kind)
        FKindStart[static_cast<std::size_t>(kind)] = static_cast<std::size_t>(
            std::partition_point(FByKind.begin(), FByKind.end(), [&](PPropInfo p) { return kindOf(p) < kind; }) -
            FByKind.begin());
    FSorted = true;
}

// There is no climb to the ancestors here: the merged list already holds their properties, with
// the redeclared ones replaced. The result is null when no name matches.
PPropInfo TMetaClass::FindProperty(const AnsiString& name) {
    // Names of another length never match; a class may publish hundreds.
    for (PPropInfo p : Properties())
        if (p->Name.Length == name.str().size() && CompareTextView(p->Name.View(), name) == 0) return p;
    return nullptr;
}

const TMethodEntry* TMetaClass::FindMethod(const AnsiString& name) const {
    for (const TMetaClass* c = this; c; c = c->FParent)
        for (auto& m : c->FMethods)
            if (CompareText(m->Name, name) == 0) return m.get();
    return nullptr;
}

// A method's code is the address of its TMethodEntry, as MethodAddress hands it out. It is only
// compared, not dereferenced, so an unknown pointer simply gives null.
const TMethodEntry* TMetaClass::FindMethodByCode(const void* code) const {
    for (const TMetaClass* c = this; c; c = c->FParent)
        for (auto& m : c->FMethods)
            if (m.get() == code) return m.get();
    return nullptr;
}

AnsiString TMetaClass::MethodName(const void* code) const {
    const TMethodEntry* m = FindMethodByCode(code);
    return m ? m->Name : AnsiString();
}

// The entry itself serves as the code pointer, and FindMethodByCode turns it back into the entry.
// Null when there is no such method.
void* TMetaClass::MethodAddress(const AnsiString& name) const { return const_cast<TMethodEntry*>(FindMethod(name)); }

const TFieldEntry* TMetaClass::FindField(const AnsiString& name) const {
    for (const TMetaClass* c = this; c; c = c->FParent)
        for (auto& f : c->FFields)
            if (CompareText(f->Name, name) == 0) return f.get();
    return nullptr;
}

TComponent* TMetaClass::CreateComponent(TComponent* owner) {
    if (!FNewComponent) throw EInvalidOperation("Cannot create an instance of " + FName);
    // The cast isn't checked at run time, so a component factory must return nothing but
    // components.
    return static_cast<TComponent*>(FNewComponent(owner));
}

TObject* TMetaClass::CreateItem(TCollection* collection) {
    if (!FNewItem) throw EInvalidOperation("Cannot create an item of class " + FName);
    return FNewItem(collection);
}

// ---------------------------------------------------------------------------
// TObject

namespace {
// Never destroyed: objects are destroyed, and announced, while the statics
// are torn down at exit.
TListenerList<const TObject*>& ObjectDestructionListeners() {
    static auto* listeners = new TListenerList<const TObject*>;
    return *listeners;
}
}  // namespace

TListenerHandle AddObjectDestructionListener(TObjectDestructionListener listener) {
    return ObjectDestructionListeners().Add(std::move(listener));
}

bool ObjectDestructionHeard() { return !ObjectDestructionListeners().Empty(); }

TObject::~TObject() {
    auto& listeners = ObjectDestructionListeners();
    // As the base destructor runs last, the virtual ClassType already answers for TObject here, so
    // a listener can't learn the object's former class from it.
    if (!listeners.Empty()) listeners.Call(this);
}

// The root of the class chain: no parent, nothing to publish and no factories. Being a local
// static, it is made on first call, so it is ready even when asked for during static
// initialization.
TClass TObject::StaticClass() {
    static TMetaClass meta("TObject", nullptr, nullptr, nullptr, nullptr);
    return meta.Ensure();
}

const AnsiString& TObject::ClassName() const { return ClassType()->ClassName(); }
TClass TObject::ClassParent() const { return ClassType()->ClassParent(); }
PTypeInfo TObject::ClassInfo() const { return ClassType()->ClassInfo(); }
AnsiString TObject::MethodName(const void* code) const { return ClassType()->MethodName(code); }
void* TObject::MethodAddress(const AnsiString& name) const { return ClassType()->MethodAddress(name); }

void* TObject::FieldAddress(const AnsiString& name) {
    const TFieldEntry* f = ClassType()->FindField(name);
    return f ? f->Address(this) : nullptr;
}

// ---------------------------------------------------------------------------
// Events

const TMethodEntry* TMetaClass::FindMethodByKey(const void* key, std::size_t keySize) const {
    for (const TMetaClass* c = this; c; c = c->FParent)
        for (auto& m : c->FMethods)
            if (m->KeySize == keySize && std::memcmp(m->Key, key, keySize) == 0) return m.get();
    return nullptr;
}

const TMethodEntry* FindMethodEntry(TObject* instance, const void* memberKey, std::size_t keySize,
                                    const std::string& signature) {
    const TMethodEntry* m = instance->ClassType()->FindMethodByKey(memberKey, keySize);
    // Matching bits aren't enough: the signature must be the same text too, or the handler could
    // be called with parameters it doesn't take. Both failures give the same message.
    if (!m || m->Signature != signature)
        RaisePropertyError("The handler is not a published method of " + instance->ClassName());
    return m;
}

const TMethodEntry* CheckedMethodEntry(const TMethod& method, const std::string& signature) {
    // A method without an object has no class to ask, so it ends in the same error as code its
    // class doesn't know. A known method with another signature gets its own message below.
    const TMethodEntry* m = method.Data ? method.Data->ClassType()->FindMethodByCode(method.Code) : nullptr;
    if (!m) RaisePropertyError("The handler is not a published method of its object");
    if (m->Signature != signature) RaisePropertyError("The method " + m->Name + " does not fit the event");
    return m;
}

// ---------------------------------------------------------------------------
// The class registry

namespace {
std::vector<TClass>& Registry() {
    // Made on first use, so classes can register during static initialization, whatever its order.
    static std::vector<TClass> classes;
    return classes;
}
}  // namespace

void RegisterClass(TClass cls) {
    auto& r = Registry();
    for (TClass c : r) {
        // Registering the same class again does nothing, while another class whose name differs at
        // most in case is refused. GetClass therefore has at most one match for a name.
        if (c == cls) return;
        if (CompareText(c->ClassName(), cls->ClassName()) == 0)
            throw EFilerError("A class named " + cls->ClassName() + " already exists");
    }
    r.push_back(cls);
}

void RegisterClasses(std::initializer_list<TClass> classes) {
    // If one class is refused, those before it in the list stay registered.
    for (TClass c : classes) RegisterClass(c);
}

// Does nothing when the class isn't registered.
void UnRegisterClass(TClass cls) { std::erase(Registry(), cls); }

TClass GetClass(const AnsiString& name) {
    for (TClass c : Registry())
        if (CompareText(c->ClassName(), name) == 0) return c;
    return nullptr;
}

TClass FindClass(const AnsiString& name) {
    TClass c = GetClass(name);
    if (!c) throw EClassNotFound("Class " + name + " not found");
    return c;
}
