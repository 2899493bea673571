// Names for values of integer types (clNavy for a TColor), so that form
// resources can write them by name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "rtl/AnsiString.h"
#include "rtl/TypeInfo.h"

using TIdentMapEntry = std::pair<const char*, std::int32_t>;

void RegisterIntegerConsts(PTypeInfo type, std::initializer_list<TIdentMapEntry> idents);
// False when the type has no value of that name (case-insensitive).
bool IdentToInt(PTypeInfo type, const AnsiString& ident, std::int32_t& value);
bool IntToIdent(PTypeInfo type, std::int32_t value, AnsiString& ident);
