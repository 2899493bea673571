// ide: the executable that plays the IDE. It builds the IDE's windows, loads
// the design packages, and takes input from its window or from a script.
#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "host/ChangeTimer.h"
#include "host/CommandLine.h"
#include "host/DefaultPackage.h"
#include "host/Ide.h"
#include "host/WindowDisplay.h"
#include "host/script/Script.h"
#include "host/script/ScriptPlayer.h"

namespace {
constexpr int ExitScriptFailed = 1;
constexpr int ExitUsage = 2;

// The packages to load: those given, or else the built Quorvane6 if it is there.
std::vector<std::string> PackagesToLoad(const THostOptions& options) {
    if (!options.Packages.empty()) return options.Packages;
    std::filesystem::path path = DefaultPackagePath();
    std::error_code error;
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) return {path.string()};
    std::cerr << "ide: the Quorvane6 package is not built (" << (path.empty() ? "no path" : path.string())
              << "); starting without it\n";
    return {};
}

std::optional<std::string> ReadFile(const std::string& fileName) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error)) return std::nullopt;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

int Run(const THostOptions& options) {
    std::optional<std::vector<TScriptCommand>> script;
    if (!options.Script.empty()) {
        auto text = ReadFile(options.Script);
        if (!text) {
            std::cerr << "ide: cannot read the script \"" << options.Script << "\"\n";
            return ExitUsage;
        }
        try {
            script = ParseScript(*text);
        } catch (const EScriptError& e) {
            std::cout << e.Message.str() << std::endl;
            return ExitScriptFailed;
        }
    }

    std::unique_ptr<TWindowDisplay> window;
    if (options.Headless) Screen->SetDesktopSize(options.Width, options.Height);
    else window = OpenWindowDisplay(options.Width, options.Height);

    TIde ide;
    std::optional<TScriptPlayer> player;
    if (script) player.emplace(std::move(*script), window.get(), std::cout);
    else if (window) Application->SetInputSource(&window->Input());
    // A name that no component has fails the script, as a missing control does.
    auto missing = [&player](const AnsiString& reason) {
        if (player) player->Fail(reason);
        else std::cerr << "ide: " << reason.str() << "\n";
    };
    std::vector<std::unique_ptr<TChangeTimer>> changes;
    for (const TTimedChange& change : options.Changes)
        changes.push_back(std::make_unique<TChangeTimer>(change, missing));
    ide.Start(PackagesToLoad(options));
    ide.Run();
    if (player) player->Finish();
    ide.Shutdown();
    if (!player) Application->SetInputSource(nullptr);
    return player && player->Failed() ? ExitScriptFailed : 0;
}
}  // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit fails (a screenshot says so) rather
    // than ending the IDE.
    std::signal(SIGXFSZ, SIG_IGN);
    THostOptions options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const ECommandLine& e) {
        std::cerr << "ide: " << e.what() << "\n" << UsageText;
        return ExitUsage;
    }
    if (options.Help) {
        std::cout << UsageText;
        return 0;
    }
    try {
        return Run(options);
    } catch (const Exception& e) {
        std::cerr << "ide: " << e.Message.str() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "ide: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "ide: an exception of unknown type\n";
    }
    return 1;
}
