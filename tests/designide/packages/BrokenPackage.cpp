// A test package that has no DESCRIPTION and whose package information is as
// broken as the probe asks.
#include "designide/PackageInfo.h"
#include "rtl/SysUtils.h"
#include "tests/designide/TestProbe.h"

extern "C" __attribute__((visibility("default"))) const TPackageInfo* PackageInfo() {
    static constexpr TPackageUnit unnamed[] = {{nullptr, nullptr}};
    static constexpr TPackageInfo noUnitList{nullptr, 1}, unnamedUnit{unnamed, 1}, empty{nullptr, 0};
    switch (Probe().Mode) {
    case TProbeMode::InfoIsNull: return nullptr;
    case TProbeMode::InfoHasNoUnitList: return &noUnitList;
    case TProbeMode::InfoHasUnnamedUnit: return &unnamedUnit;
    case TProbeMode::InfoRaises: throw EInvalidOperation("unit table not ready");
    default: return &empty;
    }
}
