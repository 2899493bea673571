// Reading a form resource (see FormParser.h for the text) into a root
// component, the way a form or data module builds itself:
//
// - the root object's class must be the root's; its properties are set on
//   the root;
// - each child object is made through the class registry (RegisterClass)
//   with the root as owner, named, given its enclosing object as parent
//   (SetParentComponent), then its properties are set and its own children
//   read;
// - every property is set through the type information: numbers, integer
//   constants (clNavy), enumeration and Boolean identifiers, sets, strings,
//   component references, handler names (the root's published methods, bound
//   with the root as data), collections (< item ... end >) and the values
//   that classes define themselves (TPersistent::DefineProperties);
// - references are resolved once the whole resource is read, then every
//   named component is stored in the root's published field of that name,
//   and Loaded is called on each new component, the last made first (so
//   children before their parents), then on the root.
//
// Anything wrong raises EReadError "<resource>(<line>): <fault>", and the
// components made by the failed read are destroyed again.
#pragma once

#include <functional>
#include <string_view>

#include "rtl/Classes.h"

void ReadComponentText(TComponent* root, std::string_view text, const AnsiString& resourceName);
// The text of the resource registered under that name (Resources.h).
void ReadComponentResource(TComponent* root, const AnsiString& resourceName);

// A string value for a property of an integer type goes through the reader
// registered for that type (a TShortCut reads 'Ctrl+I'); the reader returns
// false when the text names no value.
using TIntegerTextReader = std::function<bool(const AnsiString& text, std::int32_t& value)>;
void RegisterIntegerTextReader(PTypeInfo type, TIntegerTextReader reader);
