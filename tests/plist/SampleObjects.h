// A class publishing one property of every kind, with values at the edges
// the value texts must get right, and the objects its class-typed and
// method properties point at.
#pragma once

#include <array>
#include <stdexcept>
#include <vector>

#include "rtl/Classes.h"
#include "rtl/SysUtils.h"

RTL_ENUM(TSampleShape, shCircle, shSquare, shTriangle);
RTL_SET(TSampleShapes, TSampleShape);
RTL_EVENT(TSampleEvent, void(TObject* Sender));

using TSampleArray = std::array<int, 2>;
RTL_NAMED_TYPE(TSampleArray, tkArray);
struct TSampleRecord {
    int X = 0;
};
RTL_NAMED_TYPE(TSampleRecord, tkRecord);
struct TSampleInterface {
    void* Raw = nullptr;
};
RTL_NAMED_TYPE(TSampleInterface, tkInterface);
using TSampleDynArray = std::vector<int>;
RTL_NAMED_TYPE(TSampleDynArray, tkDynArray);

// Not a component: shown by the name of the property that holds it.
class TSampleFont : public TPersistent {
    RTL_CLASS(TSampleFont, TPersistent)
public:
    int FSize = 8;
};

// A component with a published handler, like a form.
class TSampleForm : public TComponent {
    RTL_CLASS(TSampleForm, TComponent)
public:
    using TComponent::TComponent;
    void Button1Click(TObject*) {}
};

// A plain object with a published handler.
class TSampleHandler : public TObject {
    RTL_CLASS(TSampleHandler, TObject)
public:
    void Clicked(TObject*) {}
};

class TSample : public TPersistent {
    RTL_CLASS(TSample, TPersistent)
public:
    std::int32_t FCount = 10;
    std::int32_t FMinus = -1;
    std::int32_t FZero = 0;
    std::uint32_t FCardinal = 4294967295u;
    char FLetter = 'A';
    char16_t FWideLetter = u'W';
    TSampleShape FShape = shSquare;
    double FRatio = 1.5;
    long double FMillion = 1234567;
    float FNought = 0;
    ShortString FShort = AnsiString("short");
    TSampleShapes FShapes{shCircle, shTriangle};
    TSampleShapes FNoShapes;
    AnsiString FCaption = "Hello";
    WideString FWide = WideString(AnsiString("w\xc3\xa9"));
    Variant FNumber = Variant(42);
    Variant FNothingness = Variant::Null();
    std::int64_t FInt64 = INT64_MIN;
    TSampleArray FArray{};
    TSampleRecord FRecord;
    TSampleInterface FInterface;
    TSampleDynArray FDynArray;
    TPersistent* FEmpty = nullptr;
    TPersistent* FUnnamed = nullptr;
    TPersistent* FNamed = nullptr;
    TSampleFont* FFont = nullptr;
    TSampleEvent FOnNone;
    TSampleEvent FOnUnnamed;
    TSampleEvent FOnNamed;
    TSampleEvent FOnPlain;

    TPersistent* GetFailing() const { throw EPropertyError("not connected"); }
    int GetForeign() const { throw std::runtime_error("foreign"); }
};

// A TSample wired to objects that show every branch of the class and
// method value texts.
struct TSampleGraph {
    TComponent Button1{nullptr};
    TComponent Anonymous{nullptr};
    TSampleFont Font;
    TSampleForm Form1{nullptr};
    TSampleForm AnonymousForm{nullptr};
    TSampleHandler Handler;
    TSample Sample;

    TSampleGraph();
};
