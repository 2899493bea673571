// What the test packages tell the tests, and what the tests ask of them. It
// lives in a library of its own so that it outlives every unload.
#pragma once

#include <string>
#include <vector>

// How the next load of a test package misbehaves.
enum class TProbeMode {
    Normal,
    RegisterRaisesException,     // WizardPackage: a unit's registration raises an Exception
    RegisterThrowsStdException,  // ... throws a std::exception
    RegisterThrowsInt,           // ... throws an int
    InfoIsNull,                  // BrokenPackage: PackageInfo returns null
    InfoHasNoUnitList,           // ... lists one unit but gives no list
    InfoHasUnnamedUnit,          // ... lists a unit without a name
    InfoRaises,                  // ... PackageInfo raises an Exception
};

struct TTestProbe {
    TProbeMode Mode = TProbeMode::Normal;
    // "loaded NAME" and "unloaded NAME" from a package's static object,
    // "created NAME" and "destroyed NAME" from a wizard, in order.
    std::vector<std::string> Events;
};

TTestProbe& Probe();
