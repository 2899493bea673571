/*
 * Opens packages with dlopen and closes them again, with one TPackage holding the library handle
 * and what was read from it. LoadPackage checks the path, opens the library, then runs ReadInfo,
 * ReadDescription and RegisterUnits in that order; a throw from any of them destroys the package
 * object, whose Close undoes what was done so far. Wizards are registered with the TPackage's
 * address as owner, and Close releases them by that same address. The destructor drops the outcome
 * of Close, while UnloadPackage turns it into an error message.
 */
#include "designide/Packages.h"

#include <dlfcn.h>
#include <link.h>

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "designide/PackageInfo.h"
#include "designide/Utf16Resource.h"
#include "designide/WizardCalls.h"
#include "designide/WizardRegistry.h"

RTL_PUBLISHED(EPackageError) {}

namespace {
// For messages: the file name as the caller gave it, in quotes.
AnsiString Quoted(const AnsiString& fileName) { return "\"" + fileName + "\""; }

// A path dlopen takes as a file, never as a name to search for.
std::filesystem::path CheckedPath(const AnsiString& fileName) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(fileName.str(), error);
    auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) throw EPackageError("Package " + Quoted(fileName) + " does not exist");
    if (!std::filesystem::is_regular_file(status))
        throw EPackageError("Package " + Quoted(fileName) + " is not a file");
    return path;
}

bool IsLoaded(const std::filesystem::path& path) {
    // RTLD_NOLOAD loads nothing, but a handle it finds counts as one more reference, so it has to
    // be closed again.
    void* loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (loaded) dlclose(loaded);
    return loaded != nullptr;
}

// Whether the library itself defines that symbol, rather than one it depends on.
bool Defines(void* library, const void* symbol) {
    link_map* own = nullptr;
    link_map* holder = nullptr;
    Dl_info info{};
    // The loader keeps one link_map per loaded object, so comparing pointers is enough. Success is
    // 0 for dlinfo but nonzero for dladdr1.
    return dlinfo(library, RTLD_DI_LINKMAP, &own) == 0 &&
           dladdr1(symbol, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) != 0 && holder == own;
}
}  // namespace

TPackage::TPackage(const AnsiString& fileName, std::filesystem::path path)
    : FFileName(fileName), FPath(std::move(path)) {}

TPackage::~TPackage() { Close(); }

const TPackageInfo& TPackage::ReadInfo() {
    void* symbol = dlsym(FLibrary, PACKAGE_INFO_NAME);
    // dlsym on a handle also searches the library's dependencies, so a plain library linked
    // against a package would otherwise pass as one.
    if (!symbol || !Defines(FLibrary, symbol))
        throw EPackageError(Quoted(FFileName) + " is not a package: it does not export " PACKAGE_INFO_NAME);
    FModule = ModuleOf(symbol);
    const TPackageInfo* info = nullptr;
    try {
        info = reinterpret_cast<TPackageInfoFunction>(symbol)();
    } catch (...) {
        throw EPackageError("Package " + Quoted(FFileName) + ": " PACKAGE_INFO_NAME " " + CurrentExceptionText());
    }
    // A null table is accepted only with a count of 0; the loop stops at the first unit without a
    // name.
    bool wellFormed = info && (info->Units || info->UnitCount == 0);
    for (std::size_t i = 0; wellFormed && i < info->UnitCount; ++i) wellFormed = info->Units[i].Name != nullptr;
    if (!wellFormed) throw EPackageError("Package " + Quoted(FFileName) + " has malformed package information");
    return *info;
}

void TPackage::ReadDescription() {
    auto resource = FindResource(FModule, "DESCRIPTION");
    if (!resource) throw EPackageError("Package " + Quoted(FFileName) + " has no DESCRIPTION resource");
    auto text = Utf16ResourceText(*resource);
    if (!text)
        throw EPackageError(
            Format("Package %s has a DESCRIPTION resource that is not UTF-16: its %zu bytes are "
                   "an odd number",
                   Quoted(FFileName).c_str(), resource->size()));
    FDescription = *text;
}

void TPackage::RegisterUnits(const TPackageInfo& info) {
    // Wizards registered while this object lives are credited to this package.
    TWizardRegistration registration(this, FFileName);
    for (std::size_t i = 0; i < info.UnitCount; ++i) {
        const TPackageUnit& unit = info.Units[i];
        if (!unit.Register) continue;
        try {
            unit.Register();
        } catch (...) {
            // The first failing unit ends the registration. Its exception is turned into text
            // here, while the library that threw it is still open.
            throw EPackageError("Package " + Quoted(FFileName) + ": the registration of unit " + unit.Name + " " +
                                CurrentExceptionText());
        }
    }
    FRefusals = registration.Refusals();
}

TWizardRelease TPackage::Close() {
    if (!FLibrary) return {};
    TWizardRelease release = ReleaseWizards(this);
    // The wizards' code lies in the library, so it may be closed only after every release
    // succeeded.
    if (release.Complete()) dlclose(FLibrary);
    // Cleared even when the library stays open, so that a second Close, from the destructor, does
    // nothing.
    FLibrary = nullptr;
    return release;
}

std::unique_ptr<TPackage> LoadPackage(const AnsiString& fileName) {
    std::filesystem::path path = CheckedPath(fileName);
    // dlopen would hand back the same library again, and closing one package would then not unload
    // it.
    if (IsLoaded(path)) throw EPackageError("Package " + Quoted(fileName) + " is loaded already");
    // The package object owns the library as soon as it is open: a failure
    // below releases what was registered and closes it again.
    std::unique_ptr<TPackage> package(new TPackage(fileName, path));
    package->FLibrary = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!package->FLibrary) throw EPackageError("Package " + Quoted(fileName) + " cannot be loaded: " + dlerror());
    // This refers to data inside the library, valid only while it is open. ReadInfo also sets the
    // module that ReadDescription searches.
    const TPackageInfo& info = package->ReadInfo();
    package->ReadDescription();
    package->RegisterUnits(info);
    return package;
}

void UnloadPackage(std::unique_ptr<TPackage> package) {
    if (!package) return;
    TWizardRelease release = package->Close();
    if (!release.Complete()) {
        AnsiString why;
        // Reasons are joined by "; ": failures A and B with one wizard still referenced give "A;
        // B; 1 of its wizards is still referenced outside the IDE".
        for (const AnsiString& failure : release.Failures) why += (why.IsEmpty() ? "" : "; ") + failure;
        if (release.StillReferenced)
            why += Format("%s%d of its wizards %s still referenced outside the IDE", why.IsEmpty() ? "" : "; ",
                          release.StillReferenced, release.StillReferenced == 1 ? "is" : "are");
        throw EPackageError("Package " + Quoted(package->FFileName) + " stays in memory: " + why);
    }
    if (IsLoaded(package->FPath))
        throw EPackageError("Package " + Quoted(package->FFileName) +
                            " stays in memory after it was closed: something else in the process holds on to it");
}
