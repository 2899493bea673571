// The classes generated object graphs are made of: a non-visual component
// with two class-typed properties, two controls (one with a window of its
// own), and a plain persistent object that rings of such objects are made of.
#pragma once

#include "vcl/Controls.h"

class TGraphItem;

class TGraphPart : public TComponent {
    RTL_CLASS(TGraphPart, TComponent)
public:
    using TComponent::TComponent;
    TGraphItem* Link = nullptr;
    TComponent* Partner = nullptr;
};

class TGraphLabel : public TGraphicControl {
    RTL_CLASS(TGraphLabel, TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;
};

class TGraphPanel : public TWinControl {
    RTL_CLASS(TGraphPanel, TWinControl)
public:
    using TWinControl::TWinControl;
};

// Reached only through properties; Next closes a ring of items.
class TGraphItem : public TPersistent {
    RTL_CLASS(TGraphItem, TPersistent)
public:
    TGraphItem* Next = nullptr;
    TComponent* Target = nullptr;
};
