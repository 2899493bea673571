#include "rtl/TypeInfo.h"

#include <map>
#include <memory>

#include "rtl/ClassModel.h"
#include "rtl/Published.h"
#include "rtl/SysUtils.h"
#include "rtl/TypeInfoOf.h"

PTypeData GetTypeData(PTypeInfo typeInfo) {
    if (!typeInfo) return nullptr;
    auto* record = static_cast<TTypeRecord*>(typeInfo);
    // A class's property count is known once its ancestors have published.
    if (typeInfo->Kind == tkClass && record->Data.ClassType) record->Data.ClassType->Properties();
    return &record->Data;
}

namespace {

std::map<std::string, std::unique_ptr<TTypeRecord>>& Interned() {
    static std::map<std::string, std::unique_ptr<TTypeRecord>> types;
    return types;
}

// The record of that name; made by `setup` the first time it is asked for.
template <class Setup>
PTypeInfo Intern(TTypeKind kind, const char* name, Setup setup) {
    auto& types = Interned();
    auto found = types.find(name);
    if (found != types.end()) {
        if (found->second->Kind != kind)
            throw EPropertyError(AnsiString("The type ") + name + " is declared with two kinds");
        return found->second.get();
    }
    auto record = std::make_unique<TTypeRecord>();
    record->Kind = kind;
    record->Name.Assign(name);
    setup(record->Data);
    return types.emplace(name, std::move(record)).first->second.get();
}

std::vector<AnsiString> SplitIdentifiers(const char* list) {
    std::vector<AnsiString> names;
    std::string current;
    for (const char* p = list;; ++p) {
        if (*p == ',' || *p == 0) {
            if (!current.empty()) names.emplace_back(current);
            current.clear();
            if (*p == 0) break;
        } else if (*p != ' ' && *p != '\t' && *p != '\n') {
            current += *p;
        }
    }
    return names;
}

}  // namespace

PTypeInfo InternOrdinalType(TTypeKind kind, const char* name, TOrdType ordType, std::int32_t minValue,
                            std::int32_t maxValue) {
    return Intern(kind, name, [&](TTypeData& d) {
        d.OrdType = ordType;
        d.MinValue = minValue;
        d.MaxValue = maxValue;
    });
}

PTypeInfo InternEnumType(const char* name, const char* identifiers) {
    return Intern(tkEnumeration, name, [&](TTypeData& d) {
        d.NameList = SplitIdentifiers(identifiers);
        d.OrdType = otUByte;
        d.MinValue = 0;
        d.MaxValue = static_cast<std::int32_t>(d.NameList.size()) - 1;
    });
}

PTypeInfo InternSetType(const char* name, PTypeInfo memberType) {
    // The member type's record lives as long as the process, so a pointer to
    // a slot next to it stays valid.
    static std::map<PTypeInfo, std::unique_ptr<PTypeInfo>> slots;
    auto& slot = slots[memberType];
    if (!slot) slot = std::make_unique<PTypeInfo>(memberType);
    return Intern(tkSet, name, [&](TTypeData& d) {
        d.OrdType = otULong;
        d.CompType = slot.get();
    });
}

PTypeInfo InternFloatType(const char* name, TFloatType floatType) {
    return Intern(tkFloat, name, [&](TTypeData& d) { d.FloatType = floatType; });
}

PTypeInfo InternMethodType(const char* name, const char* declaration) {
    return Intern(tkMethod, name, [&](TTypeData& d) { d.ParamList = declaration; });
}

PTypeInfo InternType(TTypeKind kind, const char* name) {
    return Intern(kind, name, [&](TTypeData& d) {
        if (kind == tkInt64) {
            d.MinInt64Value = INT64_MIN;
            d.MaxInt64Value = INT64_MAX;
        }
    });
}

namespace rtl_detail {
std::uint32_t NextNonVirtualAccessorCode() {
    // Codes look like addresses in a small code segment: far above the
    // constants (1..255) and below the 0xFE/0xFF classes.
    static std::uint32_t next = 0x00401000;
    return next += 0x10;
}
}  // namespace rtl_detail
