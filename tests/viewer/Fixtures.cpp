/*
 * Registers the published properties of the fixture classes and defines their constructors. A
 * registration pairs a caption with the member read and, if a second one is given, the member
 * written; with one alone the property is read-only. Properties of the base classes, such as Name,
 * are not repeated here. Each constructor passes the owner to its base class and then sets the
 * name through one shared helper.
 */
#include "tests/viewer/Fixtures.h"

RTL_PUBLISHED(TLink) {
    p.Property("First", &TLink::First, &TLink::First);
    p.Property("Second", &TLink::Second, &TLink::Second);
}

RTL_PUBLISHED(TPart) {
    p.Property("Link", &TPart::Link, &TPart::Link);
    p.Property("Other", &TPart::Other, &TPart::Other);
}

RTL_PUBLISHED(TGadget) {}
RTL_PUBLISHED(TWindow) {}

RTL_PUBLISHED(TKinds) {
    p.Property("Opaque", &TKinds::FOpaque);
    p.Property("Count", &TKinds::FCount, &TKinds::FCount);
    p.Property("Letter", &TKinds::FLetter, &TKinds::FLetter);
    p.Property("Flag", &TKinds::FFlag, &TKinds::FFlag);
    p.Property("Ratio", &TKinds::FRatio, &TKinds::FRatio);
    p.Property("Short", &TKinds::FShort, &TKinds::FShort);
    p.Property("Anchors", &TKinds::FAnchors, &TKinds::FAnchors);
    p.Property("Target", &TKinds::FTarget, &TKinds::FTarget);
    p.Property("Nothing", &TKinds::FNothing, &TKinds::FNothing);
    p.Property("OnClick", &TKinds::FOnClick, &TKinds::FOnClick);
    p.Property("WideLetter", &TKinds::FWideLetter, &TKinds::FWideLetter);
    p.Property("Text", &TKinds::FText, &TKinds::FText);
    p.Property("Wide", &TKinds::FWide, &TKinds::FWide);
    p.Property("Value", &TKinds::FValue, &TKinds::FValue);
    p.Property("Cells", &TKinds::FCells);
    p.Property("Box", &TKinds::FBox);
    p.Property("Interface", &TKinds::FInterface);
    p.Property("Big", &TKinds::FBig, &TKinds::FBig);
    p.Property("DynCells", &TKinds::FDynCells);
    // Clicked is published as a method so that the handler in OnClick can be traced back to a
    // name.
    RTL_METHODS(Clicked);
}

// Reading goes through the getter, which throws, so every read of Failing raises.
RTL_PUBLISHED(TBroken) { p.Property("Failing", &TBroken::GetFailing); }

namespace {
void Named(TComponent* component, const char* name) {
    // An empty name, the default for parts, gadgets and windows, leaves the component unnamed.
    if (*name) component->SetName(name);
}
}  // namespace

TPart::TPart(TComponent* owner, const char* name) : TComponent(owner) { Named(this, name); }
TGadget::TGadget(TComponent* owner, const char* name) : TGraphicControl(owner) { Named(this, name); }
TWindow::TWindow(TComponent* owner, const char* name) : TWinControl(owner) { Named(this, name); }
TKinds::TKinds(TComponent* owner, const char* name) : TComponent(owner) {
    Named(this, name);
    // Gives OnClick a handler from the start, so that the event does not read as empty.
    FOnClick = TNotifyEvent(this, &TKinds::Clicked);
}
TBroken::TBroken(TComponent* owner, const char* name) : TComponent(owner) { Named(this, name); }
