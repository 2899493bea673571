/*
 * Keeps one process-wide list of resources in registration order: a registration's constructor
 * appends an entry, its destructor removes it, and lookups scan from the newest end. Entries hold
 * views of the registered bytes, not copies, so the bytes must outlive the registration.
 */
#include "rtl/Resources.h"

#include <dlfcn.h>

#include <algorithm>
#include <vector>

namespace {
struct TEntry {
    const TResourceRegistration* Owner;
    HMODULE Module;
    AnsiString Name;
    std::string_view Data;
};
// Built on first use, so a registration made during static initialisation finds the list ready,
// whichever source file is initialised first.
std::vector<TEntry>& Entries() {
    static std::vector<TEntry> entries;
    return entries;
}

template <class Matches>
std::optional<std::string_view> FindLatest(Matches matches) {
    auto& entries = Entries();
    auto found = std::find_if(entries.rbegin(), entries.rend(), matches);
    if (found == entries.rend()) return std::nullopt;
    return found->Data;
}
}  // namespace

HMODULE ModuleOf(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

TResourceRegistration::TResourceRegistration(const char* name, const unsigned char* data, std::size_t size) {
    Entries().push_back({this, ModuleOf(data), name, std::string_view(reinterpret_cast<const char*>(data), size)});
}

TResourceRegistration::~TResourceRegistration() {
    // Matched by owner, not name, so an older entry of the same name becomes the one found again.
    std::erase_if(Entries(), [this](const TEntry& e) { return e.Owner == this; });
}

std::optional<std::string_view> FindResource(const AnsiString& name) {
    return FindLatest([&](const TEntry& e) { return SameText(e.Name, name); });
}

std::optional<std::string_view> FindResource(HMODULE module, const AnsiString& name) {
    return FindLatest([&](const TEntry& e) { return e.Module == module && SameText(e.Name, name); });
}
