// What every package exports so that the IDE can load it: one function with
// C linkage, PackageInfo, that lists the package's units in initialisation
// order, each with the procedure that registers what the unit offers the IDE.
// The package's description is its resource named DESCRIPTION, the text in
// UTF-16 little-endian code units without a terminator (add_package makes it).
//
// A package declares its units once, in its package unit:
//
//   namespace Quorvaneexpert { void Register(); }
//   PACKAGE_UNITS({"PList", nullptr}, {"Quorvaneexpert", &Quorvaneexpert::Register});
#pragma once

#include <cstddef>
#include <iterator>

struct TPackageUnit {
    const char* Name;
    void (*Register)();  // null when the unit registers nothing
};

struct TPackageInfo {
    const TPackageUnit* Units;
    std::size_t UnitCount;
};

#define PACKAGE_INFO_NAME "PackageInfo"
extern "C" const TPackageInfo* PackageInfo();
using TPackageInfoFunction = decltype(&PackageInfo);

#define PACKAGE_UNITS(...)                                                                \
    extern "C" __attribute__((visibility("default"))) const TPackageInfo* PackageInfo() { \
        static constexpr TPackageUnit units[] = {__VA_ARGS__};                            \
        static constexpr TPackageInfo info{units, std::size(units)};                      \
        return &info;                                                                     \
    }
