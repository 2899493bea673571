/*
 * Turns a property into text by branching on the kind of its type. The kinds in InspectedKinds are
 * the same as the cases in ValueText, so a kind added to the first needs a case in the second or
 * its rows stay blank. Exceptions from getters pass through the helpers and are caught in
 * InspectorValueText.
 */
#include "host/forms/PropertyWindowText.h"

#include "rtl/Classes.h"
#include "rtl/IntegerConsts.h"
#include "rtl/Properties.h"
#include "rtl/SysUtils.h"

TTypeKinds InspectedKinds() {
    return {tkInteger, tkChar,  tkEnumeration, tkFloat,   tkString,  tkSet,
            tkClass,   tkWChar, tkLString,     tkWString, tkVariant, tkInt64};
}

namespace {
AnsiString ObjectText(TObject* object) {
    if (!object) return AnsiString();
    // A component without a name gives empty text, just as a null reference does.
    if (auto* component = dynamic_cast<TComponent*>(object)) return component->GetName();
    return "(" + object->ClassName() + ")";
}

AnsiString VariantText(const Variant& value) {
    if (value.IsNull()) return "(Null)";
    return value.AsType(varString).AsString();
}

AnsiString ValueText(TObject* instance, PPropInfo prop) {
    switch ((*prop->PropType)->Kind) {
    case tkInteger: {
        // Named where the type has names for its values (clBtnFace, crDefault).
        std::int32_t value = GetOrdProp(instance, prop);
        AnsiString ident;
        return IntToIdent(*prop->PropType, value, ident) ? ident : IntToStr(value);
    }
    // The character arrives as its ordinal value: 44 becomes a comma.
    case tkChar: return AnsiString(std::string(1, static_cast<char>(GetOrdProp(instance, prop))));
    case tkWChar: return WideString(std::u16string(1, static_cast<char16_t>(GetOrdProp(instance, prop)))).ToAnsi();
    case tkEnumeration: return GetEnumProp(instance, prop);
    case tkFloat: return Format("%Lg", GetFloatProp(instance, prop));
    // With true the names come in brackets, as in [coPooling,coTracing].
    case tkSet: return GetSetProp(instance, prop, true);
    case tkClass: return ObjectText(GetObjectProp(instance, prop));
    case tkVariant: return VariantText(GetVariantProp(instance, prop));
    case tkInt64: return IntToStr(GetInt64Prop(instance, prop));
    case tkString:
    case tkLString:
    case tkWString: return GetStrProp(instance, prop);
    default: return AnsiString();
    }
}
}  // namespace

AnsiString InspectorValueText(TObject* instance, PPropInfo prop) {
    // Caught for each property, so a failing getter affects its own row and the rest of the list
    // is still filled.
    try {
        return ValueText(instance, prop);
    } catch (const Exception& e) {
        return "(" + e.Message + ")";
    }
}
