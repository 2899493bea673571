// Persistent objects, components and their ownership, string lists and
// collections.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rtl/Published.h"

class TFiler;

RTL_EVENT(TNotifyEvent, void(TObject* Sender));

class TPersistent : public TObject {
    RTL_CLASS(TPersistent, TObject)
public:
    // Copies what it can from source; raises EConvertError otherwise.
    virtual void Assign(TPersistent* source);
    // Declares the values a form resource may give besides the published
    // properties (a string list's lines, a picture's pixels).
    virtual void DefineProperties(TFiler* filer);

protected:
    virtual void AssignTo(TPersistent* dest);
};

RTL_ENUM(TOperation, opInsert, opRemove);
RTL_ENUM(TComponentStateItem, csLoading, csReading, csDestroying, csDesigning);
RTL_SET(TComponentState, TComponentStateItem);

class TComponent : public TPersistent {
    RTL_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    const AnsiString& GetName() const { return FName; }
    // Raises EComponentError for a name that is not an identifier or that
    // another component of the same owner has.
    virtual void SetName(const AnsiString& name);
    int GetTag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    TComponent* GetOwner() const { return FOwner; }
    int GetComponentCount() const { return static_cast<int>(FComponents.size()); }
    // Raises EListError out of range.
    TComponent* GetComponent(int index) const {
        if (index < 0 || index >= GetComponentCount()) ComponentIndexError(index);
        return FComponents[static_cast<std::size_t>(index)];
    }
    int GetComponentIndex() const;
    TComponent* FindComponent(const AnsiString& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();
    // Deletes a component that the one being destroyed holds (one it owns,
    // a control it parents). Nested deeper than a bound, the deletion waits
    // until the outermost one is done, so that chains of any depth are
    // destroyed on a bounded stack; `detach` then takes the component out of
    // the dying holder's lists at once.
    static void DeleteHeld(TComponent* held, const std::function<void()>& detach = {});

    // Asks to hear (through Notification) when `component` is destroyed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);
    virtual void Notification(TComponent* component, TOperation operation);

    TComponentState GetComponentState() const { return FComponentState; }
    bool IsLoading() const { return FComponentState.Contains(csLoading); }
    bool IsDestroying() const { return FComponentState.Contains(csDestroying); }

    // Reading a form: the enclosing object of a component in its resource,
    // and the call made once the whole resource has been read.
    virtual void SetParentComponent(TComponent* parent);
    virtual bool HasParent() const { return false; }
    virtual void Loaded();
    void BeginLoading();

private:
    // The owned components by case-folded name, made once an owner is
    // asked for a name among many components; names are unique among an
    // owner's components, so it answers as the scan does.
    using TNameIndex = std::unordered_map<std::string, TComponent*>;

    [[noreturn]] static void ComponentIndexError(int index);
    void Insert(TComponent* component);
    void Remove(TComponent* component);
    void IndexName(TComponent* component) const;
    void UnindexName(TComponent* component) const;

    AnsiString FName;
    int FTag = 0;
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    mutable std::unique_ptr<TNameIndex> FNameIndex;
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FComponentState;
    bool FWaitingDestruction = false;
};

// Process-wide: hears of every component's destruction, before its owned
// components go. A listener must not throw.
using TDestructionListener = std::function<void(TComponent*)>;
TListenerHandle AddDestructionListener(TDestructionListener listener);

class TStrings : public TPersistent {
    RTL_CLASS(TStrings, TPersistent)
public:
    virtual int GetCount() const = 0;
    virtual AnsiString Get(int index) const = 0;
    virtual void Put(int index, const AnsiString& text) = 0;
    virtual TObject* GetObject(int index) const = 0;
    virtual void Insert(int index, const AnsiString& text, TObject* object = nullptr) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    // Called around a batch of changes; the list reports one change at the end.
    virtual void BeginUpdate();
    virtual void EndUpdate();

    int Add(const AnsiString& text, TObject* object = nullptr);
    int IndexOf(const AnsiString& text) const;
    AnsiString operator[](int index) const { return Get(index); }
    // Every line followed by a line feed.
    AnsiString GetText() const;
    // Splits at CR, LF and CR LF; a break at the very end adds no empty line.
    void SetText(const AnsiString& text);
    void Assign(TPersistent* source) override;
    void DefineProperties(TFiler* filer) override;

protected:
    int UpdateCount() const { return FUpdateCount; }
    virtual void Changed() {}

private:
    int FUpdateCount = 0;
};

class TStringList : public TStrings {
    RTL_CLASS(TStringList, TStrings)
public:
    TStringList() = default;
    int GetCount() const override { return static_cast<int>(FItems.size()); }
    AnsiString Get(int index) const override;
    void Put(int index, const AnsiString& text) override;
    TObject* GetObject(int index) const override;
    void Insert(int index, const AnsiString& text, TObject* object = nullptr) override;
    void Delete(int index) override;
    void Clear() override;
    // Several items at once, as one change: one by one, each would move
    // every item after it.
    void InsertItems(int index, const std::vector<AnsiString>& texts);
    void DeleteItems(int index, int count);

    // Called after every change that is not inside BeginUpdate/EndUpdate.
    std::function<void()> OnChange;
    // Grows with every change of the items, inside an update or not, with
    // OnChange or without: what is made from the items knows when to make it again.
    std::uint64_t Revision() const { return FRevision; }

protected:
    void Changed() override;

private:
    void CheckIndex(int index, int limit) const;
    struct TItem {
        AnsiString Text;
        TObject* Object = nullptr;
    };
    std::vector<TItem> FItems;
    std::uint64_t FRevision = 0;
};

class TCollection;

class TCollectionItem : public TPersistent {
    RTL_CLASS(TCollectionItem, TPersistent)
public:
    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;
    TCollection* GetCollection() const { return FCollection; }
    int GetIndex() const;

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
};

class TCollection : public TPersistent {
    RTL_CLASS(TCollection, TPersistent)
public:
    explicit TCollection(TClass itemClass);
    ~TCollection() override;
    TClass GetItemClass() const { return FItemClass; }
    int GetCount() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* GetItem(int index) const;  // raises EListError out of range
    TCollectionItem* Add();
    void Delete(int index);
    void Clear();

protected:
    virtual void Changed() {}

private:
    friend class TCollectionItem;
    TClass FItemClass;
    std::vector<TCollectionItem*> FItems;
};
