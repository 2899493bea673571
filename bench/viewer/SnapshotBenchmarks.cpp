// Snapshots of the viewer's tree of the graph: taking one in the slices the
// loop runs at idle moments, what it keeps a property, comparing two of the
// same run, saving and opening one; and the live values' re-read of 50 rows
// on screen and 100 watches. Each checks what it made.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/Scenario.h"
#include "plist/PList.h"
#include "snapshot/SnapshotCompare.h"
#include "snapshot/SnapshotFile.h"
#include "vcl/Forms.h"
#include "viewer/SnapshotTaking.h"

namespace {

using TClock = std::chrono::steady_clock;

double Since(TClock::time_point start) { return std::chrono::duration<double>(TClock::now() - start).count(); }

void Register(TGraphShape shape, int size, const char* what, int iterations,
              void (*body)(benchmark::State&, TScenario&)) {
    benchmark::RegisterBenchmark(FigureName(shape, size, what).c_str(),
                                 [=](benchmark::State& state) { body(state, Scenario(shape, size)); })
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
}

std::unique_ptr<TCSnapshot> TakeWhole() {
    TCSnapshotTaking taking(Viewer().ObjectTree(), [] { return Application->Now(); });
    taking.Run();
    return taking.TakeSnapshot();
}

// Slice by slice as the loop would: the longest slice, the properties read
// a second and the bytes kept a property beside the distinct texts' own.
void Take(benchmark::State& state, TScenario& scenario) {
    double longest = 0, seconds = 0;
    std::unique_ptr<TCSnapshot> snapshot;
    for (auto _ : state) {
        TCSnapshotTaking taking(Viewer().ObjectTree(), [] { return Application->Now(); });
        for (bool more = true; more;) {
            const TClock::time_point begun = TClock::now();
            more = taking.Slice(Application->Now() + IdleWorkBudget);
            const double took = Since(begun);
            longest = std::max(longest, took);
            seconds += took;
        }
        snapshot = taking.TakeSnapshot();
    }
    if (!snapshot || snapshot->Objects().empty()) return state.SkipWithError("no snapshot was taken");
    const double properties = static_cast<double>(snapshot->Properties().size());
    state.counters["longest slice ms"] = longest * 1e3;
    state.counters["properties per s"] = properties * static_cast<double>(state.iterations()) / seconds;
    state.counters["bytes per property"] = static_cast<double>(snapshot->MemoryBytes()) / properties;
    state.counters["text bytes per property"] = static_cast<double>(snapshot->Texts().TextBytes()) / properties;
    state.counters["properties"] = properties;
    state.counters["distinct texts"] = static_cast<double>(snapshot->Texts().Count());
    (void)scenario;
}

// Two snapshots of the same run, nothing changed between: every object is
// matched by address and every property compared.
void Compare(benchmark::State& state, TScenario&) {
    const std::unique_ptr<TCSnapshot> before = TakeWhole(), now = TakeWhole();
    double seconds = 0;
    std::size_t compared = 0, differences = 0;
    for (auto _ : state) {
        const TClock::time_point begun = TClock::now();
        TCSnapshotComparison comparison(*before, *now);
        comparison.Run();
        seconds += Since(begun);
        compared = comparison.ComparedProperties();
        differences = comparison.Differences().size();
    }
    if (differences != 0 || compared != before->Properties().size())
        return state.SkipWithError("two snapshots in a row differ");
    state.counters["properties per s"] =
        static_cast<double>(compared) * static_cast<double>(state.iterations()) / seconds;
}

std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / ("viewer-bench-" + std::to_string(::getpid()) + ".qvsnap"))
        .string();
}

void SaveAndOpen(benchmark::State& state, bool open) {
    const std::unique_ptr<TCSnapshot> snapshot = TakeWhole();
    const std::string path = BenchFile();
    if (open) SaveSnapshot(*snapshot, path);
    double seconds = 0;
    std::size_t read = 0;
    for (auto _ : state) {
        const TClock::time_point begun = TClock::now();
        if (open) read = OpenSnapshot(path).Properties().size();
        else SaveSnapshot(*snapshot, path);
        seconds += Since(begun);
    }
    state.counters["properties per s"] =
        static_cast<double>(snapshot->Properties().size()) * static_cast<double>(state.iterations()) / seconds;
    state.counters["file bytes per property"] =
        static_cast<double>(std::filesystem::file_size(path)) / static_cast<double>(snapshot->Properties().size());
    std::filesystem::remove(path);
    if (open && read != snapshot->Properties().size()) state.SkipWithError("the file opened holds other properties");
}

void Save(benchmark::State& state, TScenario&) { SaveAndOpen(state, false); }
void Open(benchmark::State& state, TScenario&) { SaveAndOpen(state, true); }

// The list of the component with 500 properties, 50 rows on screen, and
// 100 of its properties watched: one read of them all.
void Reread(benchmark::State& state, TScenario& scenario) {
    TPropsView& view = Viewer();
    view.SetAllKindFilters(true);
    TManyProperties* many = scenario.Graph->Many();
    view.ShowProperties(many);
    view.ListView1->SetPageSize(49);  // and the row shown in part
    view.ListView1->SetTopRow(0);
    const TCPropInfoList props(many, view.GetKindFilter());
    for (int i = 0; i < 100 && i < props.Count(); ++i) view.Watches().Add(many, "Many", props.GetItem(i));
    TTimes times;
    for (auto _ : state) times.Time([&] { view.LiveValues().ReadOnScreen(); });
    times.Report(state);
    const bool watched = view.Watches().Count() == 100 && view.Watches().Log().empty();
    while (view.Watches().Count() > 0) view.Watches().Remove(0);
    if (!watched) state.SkipWithError("the watches were not 100, or logged a change of nothing");
}

}  // namespace

void RegisterSnapshots(TGraphShape shape, int size) {
    Register(shape, size, "SnapshotTake", 2, Take);
    Register(shape, size, "SnapshotCompare", 3, Compare);
    Register(shape, size, "SnapshotSave", 1, Save);
    Register(shape, size, "SnapshotOpen", 1, Open);
    Register(shape, size, "LiveReread", 200, Reread);
}
