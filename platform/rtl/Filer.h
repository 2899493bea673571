// What a form resource gives an object: the values of its property lines,
// and the way an object declares values that are not published properties.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "rtl/AnsiString.h"

struct TFilerProperty;

struct TFilerValue {
    enum TKind { vaInteger, vaFloat, vaString, vaIdent, vaSet, vaList, vaCollection, vaBinary };
    TKind Kind = vaInteger;
    int Line = 0;                                         // where the value starts
    std::int64_t Integer = 0;                             // vaInteger
    long double Float = 0;                                // vaFloat
    AnsiString Text;                                      // vaString, vaIdent (True, clNavy, Button1, ...)
    std::vector<AnsiString> Members;                      // vaSet
    std::vector<TFilerValue> Items;                       // vaList: ( v v ... )
    std::vector<std::vector<TFilerProperty>> Collection;  // vaCollection: < item ... end ... >
    std::vector<std::uint8_t> Binary;                     // vaBinary: { hex }

    const char* KindName() const;
};

struct TFilerProperty {
    AnsiString Name;  // may be dotted: Font.Name
    TFilerValue Value;
    int Line = 0;
};

class TFiler {
public:
    using TReadProc = std::function<void(const TFilerValue& value)>;
    virtual ~TFiler() = default;
    // A value the object reads itself; an Exception it raises is reported
    // as a read error at the value's line.
    virtual void DefineProperty(const AnsiString& name, TReadProc read) = 0;
};
