// The design packages the IDE has loaded, in load order. A package that
// cannot be loaded or unloaded is reported in an error box and the IDE goes
// on without it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "designide/Packages.h"

class TPackageList {
public:
    // `changing` runs before a package is unloaded (drop whatever refers to
    // its wizards), `changed` after every load or unload that took place.
    TPackageList(std::function<void()> changing, std::function<void()> changed);
    TPackageList(const TPackageList&) = delete;
    TPackageList& operator=(const TPackageList&) = delete;

    int Count() const { return static_cast<int>(FPackages.size()); }
    const TPackage& Package(int index) const { return *FPackages.at(static_cast<std::size_t>(index)); }

    // False, after an error box, when the package could not be loaded; a
    // wizard the IDE refused is an error box too, the package loaded.
    bool Load(const AnsiString& fileName);
    // Unloads and forgets the package; false, after an error box, when its
    // library had to stay in memory.
    bool Unload(int index);
    // At exit, newest first; failures go to stderr, as no window is left to tell.
    void UnloadAll();

private:
    std::function<void()> FChanging;
    std::function<void()> FChanged;
    std::vector<std::unique_ptr<TPackage>> FPackages;
};
