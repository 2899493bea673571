// What the object inspector shows of a published property: which kinds it
// lists, and the value as the property editor would show it.
#pragma once

#include "rtl/TypeInfo.h"

// The kinds that have an editor in the inspector; methods go to the events
// page, which this inspector does not have, and arrays, records, interfaces
// and the like have no editor at all.
TTypeKinds InspectedKinds();

// The value of a property of one of the inspected kinds: an object is shown
// by the component's name or, for an object that is not a component, by its
// class in parentheses; a getter that fails shows its message in parentheses.
AnsiString InspectorValueText(TObject* instance, PPropInfo prop);
