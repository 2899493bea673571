// Reading and writing published properties through their TPropInfo records.
// Every function raises EPropertyError when the instance is null or not of
// the class that published the property, or when the property's kind does
// not fit the call; an accessor's own exception passes to the caller.
#pragma once

#include "rtl/ClassModel.h"
#include "rtl/Variant.h"

// Writes the records of the class's published properties whose kind is in
// `kinds` into `list` (which has room for the class's property count) and
// returns how many it wrote; sorted by name (case-insensitively) when asked,
// in declaration order otherwise. A null list only counts.
int GetPropList(PTypeInfo typeInfo, TTypeKinds kinds, PPropList list, bool sortList = true);

// The published property of that name in the class or its ancestors; null
// when there is none, or when `kinds` is not empty and lacks its kind.
PPropInfo GetPropInfo(TClass cls, const AnsiString& name, TTypeKinds kinds = {});
PPropInfo GetPropInfo(PTypeInfo typeInfo, const AnsiString& name, TTypeKinds kinds = {});
PPropInfo GetPropInfo(TObject* instance, const AnsiString& name, TTypeKinds kinds = {});

TTypeKind PropKind(PPropInfo info);
bool IsWritableProp(PPropInfo info);

// Ordinals (integers, chars, enumerations, sets), as a 32-bit signed value.
int GetOrdProp(TObject* instance, PPropInfo info);
void SetOrdProp(TObject* instance, PPropInfo info, std::int64_t value);
// The identifier of the current value; a value without one as its number.
AnsiString GetEnumProp(TObject* instance, PPropInfo info);
// Raises EPropertyError for an identifier the enumeration doesn't have.
void SetEnumProp(TObject* instance, PPropInfo info, const AnsiString& identifier);
// The members as "a,b", inside brackets when asked: "[a,b]".
AnsiString GetSetProp(TObject* instance, PPropInfo info, bool brackets = false);
void SetSetProp(TObject* instance, PPropInfo info, const AnsiString& members);
long double GetFloatProp(TObject* instance, PPropInfo info);
void SetFloatProp(TObject* instance, PPropInfo info, long double value);
// Short, long and wide strings (wide ones as UTF-8).
AnsiString GetStrProp(TObject* instance, PPropInfo info);
void SetStrProp(TObject* instance, PPropInfo info, const AnsiString& value);
// The object held, or null; also null when it is not of `minClass` (no test
// when minClass is null).
TObject* GetObjectProp(TObject* instance, PPropInfo info, TClass minClass = nullptr);
TObject* GetObjectProp(TObject* instance, const AnsiString& name, TClass minClass = nullptr);
void SetObjectProp(TObject* instance, PPropInfo info, TObject* value);
TMethod GetMethodProp(TObject* instance, PPropInfo info);
void SetMethodProp(TObject* instance, PPropInfo info, const TMethod& value);
Variant GetVariantProp(TObject* instance, PPropInfo info);
void SetVariantProp(TObject* instance, PPropInfo info, const Variant& value);
std::int64_t GetInt64Prop(TObject* instance, PPropInfo info);
void SetInt64Prop(TObject* instance, PPropInfo info, std::int64_t value);
