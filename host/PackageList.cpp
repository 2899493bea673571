/*
 * Keeps the loaded packages in a vector and wraps each load and unload so that EPackageError ends
 * here as a message. The callbacks bracket a single unload: wizard references go first, then the
 * package, then the menu is built anew.
 */
#include "host/PackageList.h"

#include <cstdio>
#include <utility>

#include "vcl/Dialogs.h"

TPackageList::TPackageList(std::function<void()> changing, std::function<void()> changed)
    : FChanging(std::move(changing)), FChanged(std::move(changed)) {}

bool TPackageList::Load(const AnsiString& fileName) {
    try {
        FPackages.push_back(LoadPackage(fileName));
    } catch (const EPackageError& e) {
        MessageDlg(e.Message, mtError, {mbOK}, 0);
        return false;
    }
    // Copied: the boxes run the loop.
    std::vector<AnsiString> refusals = FPackages.back()->Refusals();
    for (const AnsiString& refusal : refusals) MessageDlg(refusal, mtError, {mbOK}, 0);
    FChanged();
    return true;
}

bool TPackageList::Unload(int index) {
    // A bad index throws here, before anything has changed. The package leaves the list first, so
    // that the callbacks no longer count it.
    auto package = std::move(FPackages.at(static_cast<std::size_t>(index)));
    FPackages.erase(FPackages.begin() + index);
    FChanging();
    bool unloaded = true;
    try {
        UnloadPackage(std::move(package));
    } catch (const EPackageError& e) {
        MessageDlg(e.Message, mtError, {mbOK}, 0);
        unloaded = false;
    }
    FChanged();
    return unloaded;
}

void TPackageList::UnloadAll() {
    if (FPackages.empty()) return;
    // Told once for the whole batch; FChanged is not called, so nothing is rebuilt.
    FChanging();
    while (!FPackages.empty()) {
        auto package = std::move(FPackages.back());
        FPackages.pop_back();
        try {
            UnloadPackage(std::move(package));
        } catch (const EPackageError& e) {
            std::fprintf(stderr, "ide: %s\n", e.Message.c_str());
        }
    }
}
