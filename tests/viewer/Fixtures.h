// Small object graphs for the viewer to show: plain objects and components
// whose class-typed published properties point wherever a test wires them,
// controls with and without a window, a component that publishes a property
// of every filter's kinds, and one whose getter fails.
#pragma once

#include <array>
#include <vector>

#include "rtl/SysUtils.h"
#include "vcl/Controls.h"

// Not a component: reached only through properties.
class TLink : public TPersistent {
    RTL_CLASS(TLink, TPersistent)
public:
    TObject* First = nullptr;
    TObject* Second = nullptr;
};

// A non-visual component.
class TPart : public TComponent {
    RTL_CLASS(TPart, TComponent)
public:
    explicit TPart(TComponent* owner, const char* name = "");
    TObject* Link = nullptr;
    TObject* Other = nullptr;
};

// A control without a window of its own.
class TGadget : public TGraphicControl {
    RTL_CLASS(TGadget, TGraphicControl)
public:
    explicit TGadget(TComponent* owner, const char* name = "");
};

class TWindow : public TWinControl {
    RTL_CLASS(TWindow, TWinControl)
public:
    explicit TWindow(TComponent* owner, const char* name = "");
};

using TFixedCells = std::array<int, 2>;
RTL_NAMED_TYPE(TFixedCells, tkArray);
using TCells = std::vector<int>;
RTL_NAMED_TYPE(TCells, tkDynArray);
struct TBox {
    int X = 0;
};
RTL_NAMED_TYPE(TBox, tkRecord);
struct TRawInterface {
    void* Raw = nullptr;
};
RTL_NAMED_TYPE(TRawInterface, tkInterface);
struct TOpaque {};
RTL_NAMED_TYPE(TOpaque, tkUnknown);

// One published property of each of the eighteen kinds.
class TKinds : public TComponent {
    RTL_CLASS(TKinds, TComponent)
public:
    explicit TKinds(TComponent* owner, const char* name = "Kinds");
    void Clicked(TObject*) {}

    TOpaque FOpaque;
    std::int32_t FCount = 10;
    char FLetter = 'A';
    bool FFlag = true;
    double FRatio = 1.5;
    ShortString FShort = AnsiString("short");
    TAnchors FAnchors{akLeft};
    TObject* FTarget = nullptr;
    TObject* FNothing = nullptr;
    TNotifyEvent FOnClick;
    char16_t FWideLetter = u'W';
    AnsiString FText = "text";
    WideString FWide = WideString(AnsiString("wide"));
    Variant FValue = Variant(42);
    TFixedCells FCells{};
    TBox FBox;
    TRawInterface FInterface;
    std::int64_t FBig = -5;
    TCells FDynCells;
};

// Its Failing property raises an Exception, as a disconnected connection would.
class TBroken : public TComponent {
    RTL_CLASS(TBroken, TComponent)
public:
    explicit TBroken(TComponent* owner, const char* name = "Broken");
    TObject* GetFailing() const { throw EPropertyError("not connected"); }
};
