// How the tests print the model's value types when an expectation fails.
#pragma once

#include <ostream>

#include "vcl/Controls.h"

inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}

inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "{" << p.X << ", " << p.Y << "}"; }

inline void PrintTo(const AnsiString& s, std::ostream* os) { *os << '"' << s.str() << '"'; }
