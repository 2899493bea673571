// A component with 500 published properties: its own 498 beside Name and Tag.
// Every fifth of its own is class-typed (100 in all) and holds a component of
// the graph; the others cycle through integer, string, Boolean and float.
#pragma once

#include <array>
#include <cstdint>

#include "rtl/Classes.h"

class TManyProperties : public TComponent {
    RTL_CLASS(TManyProperties, TComponent)
public:
    static constexpr int Count = 498;
    static constexpr int ClassEvery = 5;
    static constexpr int ClassCount = (Count + ClassEvery - 1) / ClassEvery;

    using TComponent::TComponent;
    // Sets the object of class-typed property number i (0 .. ClassCount-1).
    void SetHeld(int i, TComponent* held) { FHeld[static_cast<std::size_t>(i)] = held; }
    TComponent* Held(int i) const { return FHeld[static_cast<std::size_t>(i)]; }

    template <int I>
    TComponent* GetHeld() const {
        return FHeld[I];
    }
    template <int I>
    std::int32_t GetNumber() const {
        return I * 7;
    }
    template <int I>
    AnsiString GetText() const {
        return "Text of property " + IntToStr(I);
    }
    template <int I>
    bool GetFlag() const {
        return I % 2 == 0;
    }
    template <int I>
    double GetRatio() const {
        return I / 8.0;
    }

private:
    std::array<TComponent*, ClassCount> FHeld{};
};
