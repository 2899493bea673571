// The overlay: outlines that tools draw over the forms to show where a
// control is (the one a picker points at, the one a viewer has selected).
// Each outline belongs to a TControlOutline, which its owner keeps as long
// as the outline should show; it follows its control wherever the control
// moves or resizes, shows only while the control is showing, and goes when
// the control is destroyed. The renderer draws what OverlayOutlines() lists.
#pragma once

#include <cstdint>
#include <vector>

#include "rtl/ObjectWatch.h"
#include "vcl/Controls.h"

enum TOutlineStyle {
    osPointer,    // what the pointer is on: above every window, with a label
    osSelection,  // what is selected: thinner, over its own form only
};

// One outline as it is to be drawn: a ring of Width pixels of Outer along
// the rectangle's edges, and a line of Inner inside it, so that it shows on
// light and dark controls alike.
struct TOutline {
    const TControl* Control = nullptr;
    TRect Rect;  // the control's bounds on the desktop
    TOutlineStyle Style = osPointer;
    TColor Outer = clRed;
    TColor Inner = clWhite;
    int Width = 2;
    AnsiString Label;  // drawn beside the rectangle; empty for none
    // Drawn just above this form, so that the forms above it cover it; null
    // above every form.
    const TCustomForm* Form = nullptr;
};

class TControlOutline {
public:
    explicit TControlOutline(TOutlineStyle style);
    ~TControlOutline();
    TControlOutline(const TControlOutline&) = delete;
    TControlOutline& operator=(const TControlOutline&) = delete;

    // Null outlines nothing. A control destroyed is forgotten at once.
    void SetControl(TControl* control);
    TControl* GetControl() const { return FControl.get(); }
    TOutlineStyle GetStyle() const { return FStyle; }

private:
    TOutlineStyle FStyle;
    TObjectWatch<TControl> FControl;
};

// The outlines to draw now, in the order they were made: one for each
// TControlOutline whose control is showing.
std::vector<TOutline> OverlayOutlines();
// Changes whenever an outline is set, cleared or goes, so that a renderer
// knows to draw again (a control that moves asks for a repaint itself).
std::uint64_t OverlayRevision();

// What a pointer outline's label says: class, name and size in pixels,
// "TButton OKButton 75 × 25".
AnsiString OutlineLabel(const TControl& control);
