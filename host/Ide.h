// The IDE host as a whole: the windows and the data module that
// Application owns, the design packages, and the order in which they start
// and stop.
#pragma once

#include <string>
#include <vector>

#include "host/PackageList.h"
#include "rtl/ObjectWatch.h"

class TCodeEditor;
class TIdeMainWindow;
class TObjectInspector;
class TOrderForm;
class TOrdersModule;

class TIde {
public:
    // Names the application and builds the IDE's windows from their resources.
    TIde();
    TIde(const TIde&) = delete;
    TIde& operator=(const TIde&) = delete;

    // Shows the windows, the main window last and active, then loads the
    // packages; a package that fails is reported in an error box.
    void Start(const std::vector<std::string>& packageFiles);
    // Application's loop, until the main window closes or input ends.
    void Run();
    // Hides every window, unloads the packages (their wizards go before
    // their libraries), then frees everything Application owns.
    void Shutdown();

private:
    // The Help menu follows the packages while there is a main window.
    void ClearWizardMenu();
    void RebuildWizardMenu();

    TOrdersModule* FDataModule = nullptr;
    TOrderForm* FDesigner = nullptr;
    TCodeEditor* FEditor = nullptr;
    TObjectInspector* FInspector = nullptr;
    // Application owns the main window, and anyone may free it.
    TObjectWatch<TIdeMainWindow> FMainWindow;
    TPackageList FPackages;
};
