// The benchmarks of one graph, registered in the order they run; each
// checks what it made and fails the run (SkipWithError) when it is wrong.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/graph/ObjectGraph.h"

class TDesktopRenderer;

// "wide/100000/RebuildTree"
std::string FigureName(TGraphShape shape, int size, const std::string& what);

// Counters every figure may carry: what one iteration is divided by for
// the table (nodes, calls), and byte counts.
inline constexpr const char* PerIteration = "per";
inline constexpr const char* MedianMs = "median ms";

// The clock's time of what an iteration does, kept for the median of the
// iterations: a frame takes a few milliseconds, and the mean moves with
// the odd one another process held up on a shared machine.
class TTimes {
public:
    template <class Run>
    void Time(Run run) {
        auto start = std::chrono::steady_clock::now();
        run();
        FMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Sets the MedianMs counter.
    void Report(benchmark::State& state);

private:
    std::vector<double> FMs;
};

// RebuildTree, its parts and the two peers.
void RegisterRebuild(TGraphShape shape, int size);
// FindObjectNode by scan and by index, and completing an index.
void RegisterLookups(TGraphShape shape, int size);
// ShowProperties of the component with 500 properties.
void RegisterShowProperties(TGraphShape shape, int size);
// The Find window's searches: names and classes, property values in
// slices, the references of a shared object.
void RegisterFind(TGraphShape shape, int size);
// The heap and resident memory the viewer keeps for a tree once it is used.
void RegisterMemory(TGraphShape shape, int size);
// Frames of the viewer in a user's state, at three scroll positions.
void RegisterFrames(TGraphShape shape, int size, TDesktopRenderer& renderer);
// Selections, Goto Object, Go back and a filter toggled, each with its frame.
void RegisterInteractions(TGraphShape shape, int size, TDesktopRenderer& renderer);
// Snapshots taken, compared, saved and opened; the live values' re-read.
void RegisterSnapshots(TGraphShape shape, int size);
// A class of 10,000 published properties made ready at its first use.
void RegisterRegistration();
// Picking (PickBenchmarks.cpp): a control's node selected, with the frame;
// the hit test on a form of 1,000 controls.
void RegisterPicking(TGraphShape shape, int size, TDesktopRenderer& renderer);
void RegisterHitTest();
// Frames of a memo holding a megabyte of text, in one word or in lines,
// with nothing changed or a character typed; named as MemoFigureName says.
void RegisterMemoFrames(TDesktopRenderer& renderer);
std::string MemoFigureName(bool oneWord, bool typing);

// The scroll positions of the frame figures.
inline constexpr const char* FramePlaces[] = {"top", "middle", "end"};
