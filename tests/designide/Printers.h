// Lets test failures show strings and identifiers as text rather than bytes.
#pragma once

#include <ostream>

#include "rtl/Interfaces.h"

inline void PrintTo(const AnsiString& text, std::ostream* out) { *out << '"' << text.str() << '"'; }
inline void PrintTo(const GUID& guid, std::ostream* out) { *out << GUIDToString(guid).str(); }
