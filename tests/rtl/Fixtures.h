// Classes that publish one property of every kind, for the reflection tests.
#pragma once

#include <array>
#include <stdexcept>

#include "rtl/Classes.h"
#include "rtl/SysUtils.h"

RTL_ENUM(TFixtureColour, fcRed, fcGreen, fcBlue);
RTL_SET(TFixtureColours, TFixtureColour);
RTL_INTEGER(TFixtureId, std::int32_t);
RTL_EVENT(TFixtureEvent, void(TObject* Sender));

struct TFixtureRecord {
    int A = 0;
};
RTL_NAMED_TYPE(TFixtureRecord, tkRecord);
using TFixtureArray = std::array<int, 3>;
// The alias makes no new type: the name and kind given here belong to std::array<int, 3> itself,
// as those below belong to std::vector<int>.
RTL_NAMED_TYPE(TFixtureArray, tkArray);
using TFixtureDynArray = std::vector<int>;
RTL_NAMED_TYPE(TFixtureDynArray, tkDynArray);
struct TFixtureInterface {
    void* Raw = nullptr;
};
RTL_NAMED_TYPE(TFixtureInterface, tkInterface);

class TFixturePart : public TPersistent {
    RTL_CLASS(TFixturePart, TPersistent)
public:
    // Points to its own class, so tests can build chains of parts, or a ring.
    TFixturePart* Next = nullptr;
};

class TFixture : public TComponent {
    RTL_CLASS(TFixture, TComponent)
public:
    explicit TFixture(TComponent* owner) : TComponent(owner) {}

    std::int32_t FInteger = 10;
    // The largest 32-bit value; the same bits read as a signed integer are -1.
    std::uint32_t FCardinal = 4294967295u;
    char FChar = 'A';
    char16_t FWChar = u'W';
    TFixtureColour FColour = fcGreen;
    double FFloat = 1.5;
    ShortString FShort = AnsiString("short");
    TFixtureColours FColours{fcRed, fcBlue};
    // Starts null and is not freed by this class, so a test that sets it keeps charge of the part.
    TFixturePart* FPart = nullptr;
    TFixtureEvent FOnEvent;
    AnsiString FLong = "long";
    WideString FWide = WideString(AnsiString("wide"));
    Variant FVariant = Variant(42);
    TFixtureArray FArray{};
    TFixtureRecord FRecord;
    TFixtureInterface FInterface;
    // The lowest 64-bit value, which shows up any passage through a narrower type or a double.
    std::int64_t FInt64 = INT64_MIN;
    TFixtureDynArray FDynArray;
    TFixtureId FId = TFixtureId(7);
    int Handled = 0;

    int GetNonVirtual() const { return 5; }
    virtual AnsiString GetVirtual() const { return "virtual"; }
    // Discards its argument, so reading the property after a write still gives "virtual".
    virtual void SetVirtual(AnsiString) {}
    // Two failing getters with different exceptions: this one throws a property error of the
    // run-time library, the next a standard exception from outside it.
    int GetFailing() const { throw EPropertyError("not connected"); }
    int GetForeign() const { throw std::runtime_error("foreign"); }
    bool IsStored() const { return true; }

    void Handler(TObject*) { ++Handled; }
    void OtherHandler(TObject*) {}
};

class TFixtureChild : public TFixture {
    RTL_CLASS(TFixtureChild, TFixture)
public:
    using TFixture::TFixture;
    AnsiString FExtra = "extra";
    // Published under "integer", apart from the inherited FInteger; the distinct value 99 tells
    // them apart.
    int FRedeclared = 99;
    TFixture* FSibling = nullptr;
};
