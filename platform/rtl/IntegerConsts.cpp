/*
 * Keeps a process-wide table of name and value pairs per integer type, which RegisterIntegerConsts
 * fills and the two lookups scan in order. A failed lookup leaves its output argument untouched.
 */
#include "rtl/IntegerConsts.h"

#include <map>
#include <vector>

namespace {
std::map<PTypeInfo, std::vector<std::pair<AnsiString, std::int32_t>>>& Consts() {
    // Built on first use, so a registration during static initialization finds it ready.
    static std::map<PTypeInfo, std::vector<std::pair<AnsiString, std::int32_t>>> consts;
    return consts;
}
}  // namespace

void RegisterIntegerConsts(PTypeInfo type, std::initializer_list<TIdentMapEntry> idents) {
    auto& list = Consts()[type];
    // Repeated registrations append, so the earliest matching pair wins a lookup.
    for (auto& [name, value] : idents) list.emplace_back(name, value);
}

bool IdentToInt(PTypeInfo type, const AnsiString& ident, std::int32_t& value) {
    auto found = Consts().find(type);
    if (found == Consts().end()) return false;
    for (auto& [name, v] : found->second)
        if (SameText(name, ident)) {
            value = v;
            return true;
        }
    return false;
}

bool IntToIdent(PTypeInfo type, std::int32_t value, AnsiString& ident) {
    auto found = Consts().find(type);
    if (found == Consts().end()) return false;
    for (auto& [name, v] : found->second)
        if (v == value) {
            ident = name;
            return true;
        }
    return false;
}
