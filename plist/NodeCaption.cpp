/*
 * Joins a type and a name into a caption and finds the name in it again, with the separator taken
 * from NodeCaptionPieces for both directions.
 */
#include "plist/NodeCaption.h"

namespace {

// What follows the type in every caption.
const std::string_view TypeEnd = NodeCaptionPieces({}, {})[1];

}  // namespace

AnsiString NodeCaption(std::string_view type, std::string_view name) {
    auto [first, second, third] = NodeCaptionPieces(type, name);
    return Concat({first, second, third});
}

void WriteNodeCaption(std::string& caption, std::string_view type, std::string_view name) {
    caption.reserve(type.size() + TypeEnd.size() + name.size());
    caption.assign(type).append(TypeEnd).append(name);
}

std::string_view NodeCaptionName(std::string_view caption) {
    // The first separator counts: "TFont* a* b" gives "a* b".
    std::size_t end = caption.find(TypeEnd);
    return end == std::string_view::npos ? caption : caption.substr(end + TypeEnd.size());
}
