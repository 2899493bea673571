// The caption that names an object in the viewer's tree: the name of its
// type, "* " and its name or value text ("TButton* OKButton", "TFont* Font").
// Written and read back here only, so that the two never disagree.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rtl/AnsiString.h"

// The caption as the pieces it is made of, end to end, for a caller that
// writes them where they are kept rather than joining them first.
using TNodeCaptionPieces = std::array<std::string_view, 3>;
inline TNodeCaptionPieces NodeCaptionPieces(std::string_view type, std::string_view name) { return {type, "* ", name}; }

AnsiString NodeCaption(std::string_view type, std::string_view name);
// The same written into a buffer, which a caller may reuse for many.
void WriteNodeCaption(std::string& caption, std::string_view type, std::string_view name);
// What follows the type: "OKButton" of "TButton* OKButton", nothing of
// "TButton* "; the whole caption when it names no type (a folder's).
std::string_view NodeCaptionName(std::string_view caption);
