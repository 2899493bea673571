// The viewer's benchmarks in one run: for each size and shape of graph the
// rebuild with its parts and peers, the lookups, the frames; at the largest
// size also ShowProperties, the Find window's searches and the heap. Prints Google Benchmark's report,
// then the table of figures, ratios and goals. Last, the program runs again
// on an Xvfb of its own for the cost of actions on a real display (on the
// display number --xvfb gives, or one the server picks).
//
//   viewer_bench [--sizes=10000,100000,1000000] [--no-frames] [--xvfb=N | --no-xvfb]
//                [--table=FILE] [Google Benchmark's flags]
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/DisplayFigures.h"
#include "bench/viewer/Results.h"
#include "bench/viewer/Scenario.h"
#include "bench/viewer/Table.h"
#include "vclimgui/DesktopRenderer.h"

namespace {

struct TOptions {
    std::vector<int> Sizes{10000, 100000, 1000000};
    bool Frames = true;
    bool Display = true;
    std::string XvfbDisplay;
    std::string TablePath;
};

TOptions ReadOptions(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--sizes=", 0) == 0) {
            options.Sizes.clear();
            std::stringstream list(arg.substr(8));
            for (std::string size; std::getline(list, size, ',');) options.Sizes.push_back(std::stoi(size));
        } else if (arg == "--no-frames") {
            options.Frames = false;
        } else if (arg == "--no-xvfb") {
            options.Display = false;
        } else if (arg.rfind("--xvfb=", 0) == 0) {
            options.XvfbDisplay = arg.substr(7);
        } else if (arg.rfind("--table=", 0) == 0) {
            options.TablePath = arg.substr(8);
        } else {
            throw std::invalid_argument("unknown option " + arg);
        }
    }
    if (options.Sizes.empty()) throw std::invalid_argument("no sizes");
    return options;
}

std::string ThisProgram() {
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : "viewer_bench";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strncmp(argv[1], "--on-display=", 13) == 0) return RunOnDisplay(std::atoi(argv[1] + 13));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    TOptions options;
    try {
        options = ReadOptions(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    // Before any form: labels measure their text with the renderer's fonts.
    std::unique_ptr<TDesktopRenderer> renderer;
    if (options.Frames) renderer = std::make_unique<TDesktopRenderer>(1280, 800);
    // First, while no viewer window is drawn behind the memo's.
    if (renderer) RegisterMemoFrames(*renderer);

    const TGraphShape shapes[] = {TGraphShape::Wide, TGraphShape::Balanced, TGraphShape::Deep};
    for (int size : options.Sizes)
        for (TGraphShape shape : shapes) {
            RegisterRebuild(shape, size);
            RegisterLookups(shape, size);
            if (size == options.Sizes.back()) {
                RegisterShowProperties(shape, size);
                RegisterFind(shape, size);
                RegisterMemory(shape, size);
                RegisterSnapshots(shape, size);
                if (renderer) RegisterInteractions(shape, size, *renderer);
                if (renderer) RegisterPicking(shape, size, *renderer);
            }
            if (renderer) RegisterFrames(shape, size, *renderer);
        }
    RegisterRegistration();
    RegisterHitTest();
    TResultsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    CloseViewer();
    if (options.Display) MeasureOnDisplay(ThisProgram(), options.XvfbDisplay);

    std::string table = MakeTable(options.Sizes, options.Frames, options.Display);
    std::cout << "\n" << table;
    if (!options.TablePath.empty()) std::ofstream(options.TablePath) << table;
    if (AnyError()) {
        std::cerr << "A benchmark's check failed; its figures are left out.\n";
        return 1;
    }
    return 0;
}
