// The class model: every class derived from TObject has one TMetaClass that
// knows its name, its parent, its type information and its published
// properties, methods and fields.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/Listeners.h"
#include "rtl/TypeInfo.h"

class Variant;
class TComponent;
class TCollection;
template <class C>
class TPublisher;

// Typed access to one published property; the defaults raise EPropertyError
// ("Invalid property type"), a property's own type overrides what applies.
class TPropAccess {
public:
    virtual ~TPropAccess() = default;
    virtual std::int64_t GetOrd(TObject* instance) const;
    virtual void SetOrd(TObject* instance, std::int64_t value) const;
    virtual long double GetFloat(TObject* instance) const;
    virtual void SetFloat(TObject* instance, long double value) const;
    virtual AnsiString GetStr(TObject* instance) const;
    virtual void SetStr(TObject* instance, const AnsiString& value) const;
    virtual TObject* GetObject(TObject* instance) const;
    virtual void SetObject(TObject* instance, TObject* value) const;
    virtual TMethod GetMethod(TObject* instance) const;
    virtual void SetMethod(TObject* instance, const TMethod& value) const;
    virtual Variant GetVariant(TObject* instance) const;
    virtual void SetVariant(TObject* instance, const Variant& value) const;
    virtual std::int64_t GetInt64(TObject* instance) const;
    virtual void SetInt64(TObject* instance, std::int64_t value) const;
    virtual bool IsWritable() const = 0;
};

// A published property as the class model keeps it: the platform record first.
struct TPropEntry : TPropInfo {
    PTypeInfo TypeRef = nullptr;  // what PropType points at
    TClass Owner = nullptr;       // the class that published it
    std::unique_ptr<TPropAccess> Access;
};

// A published method: its name, the handler signature it has, and a way to
// call it on an instance of its class.
struct TMethodEntry {
    AnsiString Name;
    std::string Signature;  // the handler's function type, as the compiler names it
    TClass Owner = nullptr;
    unsigned char Key[16] = {};  // the bits of the member pointer, to find it again
    std::size_t KeySize = 0;
    virtual ~TMethodEntry() = default;
};

// A published field: a pointer to a component of the instance, set by name
// when a form is read.
struct TFieldEntry {
    AnsiString Name;
    TClass FieldClass = nullptr;
    virtual ~TFieldEntry() = default;
    virtual void* Address(TObject* instance) const = 0;
    // False when value is not of the field's class.
    virtual bool Assign(TObject* instance, TObject* value) const = 0;
};

class TMetaClass {
public:
    using TComponentFactory = TObject* (*)(TComponent* owner);
    using TItemFactory = TObject* (*)(TCollection* collection);
    using TPublishFn = void (*)(TMetaClass& meta);

    TMetaClass(const char* name, TClass parent, TPublishFn publish, TComponentFactory newComponent,
               TItemFactory newItem);
    TMetaClass(const TMetaClass&) = delete;
    TMetaClass& operator=(const TMetaClass&) = delete;

    // A reference: the class outlives every use of its name, and captions
    // are made of it by the million.
    const AnsiString& ClassName() const { return FName; }
    TClass ClassParent() const { return FParent; }
    PTypeInfo ClassInfo() { return &FTypeRecord; }
    // Inline, with the members below: a walk over a large object graph asks
    // them several times for each object.
    bool InheritsFrom(const TMetaClass* other) const {
        for (const TMetaClass* c = this; c; c = c->FParent)
            if (c == other) return true;
        return false;
    }

    // Published properties, inherited first, in declaration order; a
    // redeclared property takes the place of the one it redeclares.
    const std::vector<PPropInfo>& Properties() {
        if (!FMerged) MergeProperties();
        return FProperties;
    }
    PPropInfo FindProperty(const AnsiString& name);
    // The same properties sorted by name case-insensitively, equal names in
    // declaration order; and those of one kind, in that order. Sorted once
    // per class on first use and kept with it, so they go with its module.
    const std::vector<PPropInfo>& PropertiesByName() {
        if (!FSorted) SortProperties();
        return FByName;
    }
    std::span<const PPropInfo> PropertiesByName(TTypeKind kind) {
        if (!FSorted) SortProperties();
        if (kind >= TypeKindCount) return {};
        return std::span<const PPropInfo>(FByKind).subspan(FKindStart[kind], FKindStart[kind + 1] - FKindStart[kind]);
    }

    // Methods and fields are searched in this class, then in its ancestors.
    AnsiString MethodName(const void* code) const;
    void* MethodAddress(const AnsiString& name) const;
    const TMethodEntry* FindMethod(const AnsiString& name) const;
    const TMethodEntry* FindMethodByCode(const void* code) const;
    const TMethodEntry* FindMethodByKey(const void* key, std::size_t keySize) const;
    const TFieldEntry* FindField(const AnsiString& name) const;

    // Component classes are made from an owner, collection items from their
    // collection; null when the class can't be made that way.
    bool CanCreateComponent() const { return FNewComponent != nullptr; }
    TComponent* CreateComponent(TComponent* owner);
    bool CanCreateItem() const { return FNewItem != nullptr; }
    TObject* CreateItem(TCollection* collection);

    // The most published properties a class may have, inherited ones
    // included: the type data counts them in 16 bits.
    static constexpr std::size_t MaxProperties = INT16_MAX;

    // Used while a class publishes its members. A class that publishes a
    // property name twice (ignoring case), or more than MaxProperties, fails
    // to publish with an EPropertyError that names it.
    TPropEntry& AddProperty(std::unique_ptr<TPropEntry> entry);
    void AddMethod(std::unique_ptr<TMethodEntry> entry);
    void AddField(std::unique_ptr<TFieldEntry> entry);

    // Publishes on first use. A class may name itself (or a class that names
    // it) among its property types; the inner call then sees it unfinished.
    TClass Ensure() {
        if (FState == TState::Unpublished) Publish();
        return this;
    }

private:
    void Publish();
    void CheckOwnPropertyNames() const;
    [[noreturn]] void RaiseTooManyProperties() const;
    void MergeProperties();
    void SortProperties();

    AnsiString FName;
    TClass FParent;
    TPublishFn FPublish;
    TComponentFactory FNewComponent;
    TItemFactory FNewItem;
    enum class TState { Unpublished, Publishing, Published } FState = TState::Unpublished;
    bool FMerged = false;
    TTypeRecord FTypeRecord;
    PTypeInfo FSelfInfo;
    std::vector<std::unique_ptr<TPropEntry>> FOwnProperties;
    std::vector<PPropInfo> FProperties;
    bool FSorted = false;
    std::vector<PPropInfo> FByName;
    std::vector<PPropInfo> FByKind;                           // FByName grouped by kind
    std::array<std::size_t, TypeKindCount + 1> FKindStart{};  // where each kind's group begins in FByKind
    std::vector<std::unique_ptr<TMethodEntry>> FMethods;
    std::vector<std::unique_ptr<TFieldEntry>> FFields;

    friend PTypeData GetTypeData(PTypeInfo typeInfo);
};

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    static TClass StaticClass();
    virtual TClass ClassType() const { return StaticClass(); }

    const AnsiString& ClassName() const;
    TClass ClassParent() const;
    PTypeInfo ClassInfo() const;
    bool InheritsFrom(const TMetaClass* cls) const { return ClassType()->InheritsFrom(cls); }
    AnsiString MethodName(const void* code) const;
    void* MethodAddress(const AnsiString& name) const;
    void* FieldAddress(const AnsiString& name);
};

// Process-wide: hears of every object's destruction as its last step, when
// only its address is left to compare (what its classes held is gone).
// Components are announced earlier as well (AddDestructionListener in
// Classes.h). Every destruction pays for the listeners, so keep them quick;
// a listener must not throw.
using TObjectDestructionListener = std::function<void(const TObject*)>;
TListenerHandle AddObjectDestructionListener(TObjectDestructionListener listener);
// Whether any is registered: while none is, TObject's part of a destruction
// does nothing, which a holder of many objects may rely on to let them go
// without their destructors when theirs add nothing to it.
bool ObjectDestructionHeard();

// The registry of classes that form resources may name.
void RegisterClass(TClass cls);
void RegisterClasses(std::initializer_list<TClass> classes);
void UnRegisterClass(TClass cls);
TClass GetClass(const AnsiString& name);   // null when not registered
TClass FindClass(const AnsiString& name);  // raises EClassNotFound
