// Text kept in a resource as UTF-16 little-endian code units.
#pragma once

#include <optional>
#include <string_view>

#include "rtl/AnsiString.h"

// The text of those bytes as UTF-8, ending at the first NUL code unit if
// there is one (no terminator is needed); nullopt for an odd number of bytes.
// Unpaired surrogates read as U+FFFD.
std::optional<AnsiString> Utf16ResourceText(std::string_view bytes);
