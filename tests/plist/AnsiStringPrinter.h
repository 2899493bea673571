// Lets test failures show AnsiString values as text rather than bytes.
#pragma once

#include <ostream>

#include "rtl/AnsiString.h"

inline void PrintTo(const AnsiString& text, std::ostream* out) { *out << '"' << text.str() << '"'; }
