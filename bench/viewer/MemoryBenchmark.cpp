// The heap a rebuild takes from a one-node tree to the scenario's: at its
// peak and once done, the blocks of the caption text in it, and what the
// home-node index adds.
#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/HeapCounter.h"
#include "bench/viewer/Scenario.h"
#include "viewer/ObjectNodeIndex.h"

namespace {

// The heap blocks of the captions (a short one lives inside its string).
double CaptionTextBytes(TTreeNodes& nodes) {
    double bytes = 0;
    for (int i = 0; i < nodes.GetCount(); ++i) {
        const std::string& text = nodes.GetNodeFromIndex(i)->GetText().str();
        if (text.capacity() > std::string().capacity())
            bytes += static_cast<double>(HeapCounter::BlockSize(text.data()));
    }
    return bytes;
}

void Memory(benchmark::State& state, TScenario& scenario) {
    TPropsView& view = Viewer();
    TTreeNodes& nodes = *view.TreeView1->GetItems();
    double count = scenario.Graph->TreeNodes();
    for (auto _ : state) {
        ShowNothing();
        HeapCounter::Start();
        view.ShowFor(scenario.Graph->Root());
        HeapCounter::Stop();
        double peak = static_cast<double>(HeapCounter::Peak());
        double kept = static_cast<double>(HeapCounter::Current());
        double text = CaptionTextBytes(nodes);
        state.counters["peak"] = (peak - text) / count;
        state.counters["kept"] = (kept - text) / count;
        state.counters["text"] = text / count;

        TObjectNodeIndex index;
        HeapCounter::Start();
        index.Find(nodes, scenario.Graph->Root(), IsHome);
        HeapCounter::Stop();
        state.counters["index"] = static_cast<double>(HeapCounter::Current()) / count;
    }
    if (std::string fault = CheckTree(nodes, scenario.Graph->TreeNodes()); !fault.empty())
        state.SkipWithError(fault.c_str());
}

}  // namespace

void RegisterMemory(TGraphShape shape, int size) {
    benchmark::RegisterBenchmark(FigureName(shape, size, "Memory").c_str(),
                                 [=](benchmark::State& state) { Memory(state, Scenario(shape, size)); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}
