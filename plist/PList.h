// Unit PList: the published properties of one live object, the texts the
// viewer shows for them, and the report of a property's TPropInfo record.
#pragma once

#include <cstdint>
#include <string_view>

#include "plist/NodeCaption.h"
#include "rtl/AnsiString.h"
#include "rtl/Published.h"
#include "rtl/TypeInfo.h"

// The display name of a type kind; "Unknown" for anything outside 0..17.
const char* KindName(int kind);

// What a value shows that cannot be read or rendered.
inline constexpr std::string_view UnreadableValue = "????";

// The name-sorted published properties of an object whose kinds are in a
// set. Values are never cached: every text is read live from the object,
// which must outlive any read.
class TCPropInfoList : public TObject {
    RTL_CLASS(TCPropInfoList, TObject)
public:
    TCPropInfoList();
    TCPropInfoList(TObject* object, const TTypeKinds& kinds);
    ~TCPropInfoList() override;

    void Clear();
    // Replaces the content; a null object leaves the list empty (and
    // releases the array, as Clear does).
    int Fill(TObject* object, const TTypeKinds& kinds);
    // The first entry whose name matches case-insensitively, or null.
    PPropInfo FindByName(const AnsiString& name) const;
    // No range test: callers walk 0..Count()-1.
    PPropInfo GetItem(int index) const { return FList[index]; }
    // The object held by a class-typed entry; null for other kinds, which
    // are not read. No range test.
    TObject* GetObject(int index) const;
    static const char* KindName(int kind) { return ::KindName(kind); }

    // UnreadableValue when reading or rendering raises an Exception.
    AnsiString GetValueText(PPropInfo prop) const;
    // Name, and value, type name and kind name each followed by a line
    // feed; returns the kind, or -1 (outputs untouched) out of range.
    int GetRowTexts(int index, AnsiString& name, AnsiString& details) const;
    // "TFont* Font": the NodeCaption of the declared type's name and the value text.
    AnsiString GetObjectCaption(int index) const;
    // The same of a class-typed entry in pieces that are no copies: valid
    // while the object it holds keeps its name. No range or kind test.
    TNodeCaptionPieces GetObjectCaptionPieces(int index) const;

    int Count() const { return FCount; }
    TObject* Object() const { return FObject; }
    bool HasList() const { return FList != nullptr; }

private:
    PPropInfo* FList;
    int FCount;
    TObject* FObject;
    int FCapacity = 0;  // of FList
};

// The value text as the list renders it, for what reads many values at idle
// moments (the values on screen, watches, snapshots): whatever a getter
// throws, not only an Exception, reads as UnreadableValue, so that no
// getter of the host ends the reading.
AnsiString ReadValueText(TObject* object, PPropInfo prop);

// The same list fixed to class-typed properties.
class TCClassesPropInfoList : public TCPropInfoList {
    RTL_CLASS(TCClassesPropInfoList, TCPropInfoList)
public:
    explicit TCClassesPropInfoList(TObject* object);
    // Refills it for another object, still with class-typed properties only.
    int Fill(TObject* object);

private:
    static TTypeKinds ClassKinds();
};

// How a GetProc, SetProc or StoredProc value reaches the property:
// "Field, %p", "Virtual, %p", "Static, %p", "Stored Default" or
// "Not availible". Reads no memory.
AnsiString ProcToText(TObject* object, std::uint32_t proc);
// The nine-line report of a property record; empty when it can't be built.
AnsiString PropInfoToText(PPropInfo prop, TObject* object);
