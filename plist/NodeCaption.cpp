#include "plist/NodeCaption.h"

namespace {

constexpr std::string_view TypeEnd = "* ";

}  // namespace

AnsiString NodeCaption(std::string_view type, std::string_view name) { return Concat({type, TypeEnd, name}); }

void WriteNodeCaption(std::string& caption, std::string_view type, std::string_view name) {
    caption.reserve(type.size() + TypeEnd.size() + name.size());
    caption.assign(type).append(TypeEnd).append(name);
}

std::string_view NodeCaptionName(std::string_view caption) {
    std::size_t end = caption.find(TypeEnd);
    return end == std::string_view::npos ? caption : caption.substr(end + TypeEnd.size());
}
