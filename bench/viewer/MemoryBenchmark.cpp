// What the viewer keeps for a tree once a user has used it: from a one-node
// tree, the rebuild (the nodes, their child arrays and captions, the
// home-node index), every node expanded (the visible rows) and the
// component with 500 properties selected (its rows). The heap's blocks are
// counted at their usable size, at the peak and once done, less the bytes
// of the captions; and the process's resident memory, grown meanwhile.
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/HeapCounter.h"
#include "bench/viewer/Scenario.h"

namespace {

// The bytes of every caption, read through the visible rows (every node,
// once all are expanded), so that no index of the tree is made for it.
double CaptionBytes(TTreeView& tree) {
    double bytes = 0;
    for (int row = 0; row < tree.VisibleRowCount(); ++row) bytes += tree.VisibleRow(row)->GetTextView().size();
    return bytes;
}

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void Memory(benchmark::State& state, TScenario& scenario) {
    TPropsView& view = Viewer();
    TTreeView& tree = *view.TreeView1;
    double count = scenario.Graph->TreeNodes();
    view.SetAllKindFilters(true);
    for (auto _ : state) {
        ShowNothing();
        malloc_trim(0);  // what the tree before freed goes back to the system, so that growth shows
        double residentBefore = ResidentBytes();
        HeapCounter::Start();
        view.ShowFor(scenario.Graph->Root());
        scenario.Shown = true;
        double built = static_cast<double>(HeapCounter::Current());
        tree.FullExpand();
        tree.VisibleRowCount();
        view.FindObjectNode(scenario.Graph->Many())->SetSelected(true);
        HeapCounter::Stop();
        double text = CaptionBytes(tree);
        state.counters["peak"] = (static_cast<double>(HeapCounter::Peak()) - text) / count;
        state.counters["built"] = (built - text) / count;
        state.counters["kept"] = (static_cast<double>(HeapCounter::Current()) - text) / count;
        state.counters["text"] = text / count;
        state.counters["resident"] = (ResidentBytes() - residentBefore) / count;
    }
    if (tree.VisibleRowCount() != scenario.Graph->TreeNodes()) state.SkipWithError("not every node is a visible row");
    else if (view.ListView1->GetItems()->GetCount() != 500) state.SkipWithError("the 500 properties are not listed");
}

}  // namespace

void RegisterMemory(TGraphShape shape, int size) {
    benchmark::RegisterBenchmark(FigureName(shape, size, "Memory").c_str(),
                                 [=](benchmark::State& state) { Memory(state, Scenario(shape, size)); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}
