#include "Resources.h"

#include <algorithm>
#include <vector>

namespace {
struct TEntry {
    const TResourceRegistration* Owner;
    AnsiString Name;
    std::string_view Data;
};
std::vector<TEntry>& Entries() {
    static std::vector<TEntry> entries;
    return entries;
}
}  // namespace

TResourceRegistration::TResourceRegistration(const char* name, const unsigned char* data, std::size_t size) {
    Entries().push_back({this, name, std::string_view(reinterpret_cast<const char*>(data), size)});
}

TResourceRegistration::~TResourceRegistration() {
    std::erase_if(Entries(), [this](const TEntry& e) { return e.Owner == this; });
}

std::optional<std::string_view> FindResource(const AnsiString& name) {
    auto& entries = Entries();
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        if (SameText(e->Name, name)) return e->Data;
    return std::nullopt;
}
