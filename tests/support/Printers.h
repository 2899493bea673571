// How the tests print the platform's value types when an expectation fails:
// strings and identifiers as text, points and rectangles by their
// coordinates, rather than as bytes.
#pragma once

#include <ostream>

#include "rtl/Interfaces.h"
#include "vcl/Controls.h"

inline void PrintTo(const AnsiString& text, std::ostream* out) { *out << '"' << text.str() << '"'; }

inline void PrintTo(const GUID& guid, std::ostream* out) { *out << GUIDToString(guid).str(); }

inline void PrintTo(const TRect& r, std::ostream* out) {
    *out << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}

inline void PrintTo(const TPoint& p, std::ostream* out) { *out << "{" << p.X << ", " << p.Y << "}"; }
