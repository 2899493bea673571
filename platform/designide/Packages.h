// Loading packages (shared libraries that follow PackageInfo.h) into the IDE
// and unloading them again.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "rtl/Resources.h"
#include "rtl/SysUtils.h"

struct TPackageInfo;
struct TWizardRelease;

// Why a package could not be loaded or unloaded; the message names the file.
RTL_EXCEPTION(EPackageError, Exception);

// A loaded package: its library stays open, and the wizards its units
// registered stay registered, for as long as this object lives.
class TPackage {
public:
    // Unloads as UnloadPackage does, without raising.
    ~TPackage();
    TPackage(const TPackage&) = delete;
    TPackage& operator=(const TPackage&) = delete;

    const AnsiString& FileName() const { return FFileName; }
    const AnsiString& Description() const { return FDescription; }
    HMODULE Module() const { return FModule; }
    // Why the IDE refused wizards that the package's units registered, one
    // message each (TWizardRegistration::Refusals); the package is loaded
    // without them.
    const std::vector<AnsiString>& Refusals() const { return FRefusals; }

private:
    friend std::unique_ptr<TPackage> LoadPackage(const AnsiString& fileName);
    friend void UnloadPackage(std::unique_ptr<TPackage> package);

    TPackage(const AnsiString& fileName, std::filesystem::path path);
    const TPackageInfo& ReadInfo();
    void ReadDescription();
    void RegisterUnits(const TPackageInfo& info);
    // Releases the wizards, then closes the library unless one of them is
    // still referenced or its release failed.
    TWizardRelease Close();

    AnsiString FFileName;
    std::filesystem::path FPath;  // what the library was opened from
    void* FLibrary = nullptr;
    HMODULE FModule = nullptr;
    AnsiString FDescription;
    std::vector<AnsiString> FRefusals;
};

// Opens the shared library at fileName (RTLD_NOW | RTLD_LOCAL), reads its
// package information and its DESCRIPTION, and calls each unit's
// registration; the wizards registered meanwhile belong to the package, but
// for those the IDE refused (Refusals).
// Raises EPackageError when the file is missing, is not a shared library or
// not a package, is loaded already, has no readable description, or when a
// registration throws anything; nothing of the package stays loaded then.
std::unique_ptr<TPackage> LoadPackage(const AnsiString& fileName);

// Releases the package's wizards and only then closes its library. When a
// wizard is still referenced elsewhere, or its Release raised (it may be
// alive still), the library stays in memory for the rest of the process, so
// that the wizard's code outlives its last holder, and EPackageError says
// which and why; it says so too when the library is still in the
// process after closing (another handle to it, or a library loaded with it
// that cannot unload and binds to it). An empty pointer is nothing to unload.
void UnloadPackage(std::unique_ptr<TPackage> package);
