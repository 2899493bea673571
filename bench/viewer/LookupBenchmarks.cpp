// FindObjectNode's answer by a scan in absolute order and by the home-node
// index, and ShowProperties of 500 properties, 100 of them class-typed,
// each of which looks its object's node up through the viewer's index.
#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/Scenario.h"
#include "viewer/ObjectNodeIndex.h"

namespace {

TTreeNode* Indexed(TObjectNodeIndex& index, TObject* object) {
    return index.Find(*Viewer().TreeView1->GetItems(), object, IsHome);
}

void Register(TGraphShape shape, int size, const char* what, int iterations,
              void (*body)(benchmark::State&, TScenario&)) {
    benchmark::RegisterBenchmark(FigureName(shape, size, what).c_str(),
                                 [=](benchmark::State& state) { body(state, Scenario(shape, size)); })
        ->Iterations(iterations)
        ->Unit(benchmark::kMicrosecond);
}

// Looks every object of the sample up; the answers must be the homes.
template <class Lookup>
void LookUpSample(benchmark::State& state, TScenario& scenario, Lookup lookup) {
    std::vector<int> found(scenario.Sample.size());
    for (auto _ : state)
        for (std::size_t i = 0; i < scenario.Sample.size(); ++i) found[i] = IndexOf(lookup(scenario.Sample[i]));
    if (found != scenario.Homes) state.SkipWithError("a lookup found another node than the scan's");
    state.counters[PerIteration] = static_cast<double>(scenario.Sample.size());
}

void Scan(benchmark::State& state, TScenario& scenario) {
    LookUpSample(state, scenario, [](TObject* object) {
        return TObjectNodeIndex::Scan(*Viewer().TreeView1->GetItems(), object, IsHome);
    });
}

void Index(benchmark::State& state, TScenario& scenario) {
    TObjectNodeIndex index;
    Indexed(index, scenario.Graph->Root());
    LookUpSample(state, scenario, [&](TObject* object) { return Indexed(index, object); });
}

void IndexBuild(benchmark::State& state, TScenario& scenario) {
    TObjectNodeIndex index;
    TTreeNode* root = nullptr;
    for (auto _ : state) {
        index.Clear();
        root = Indexed(index, scenario.Graph->Root());
    }
    if (root != Viewer().TreeView1->GetItems()->GetFirstNode()) state.SkipWithError("the root is not its own home");
    state.counters[PerIteration] = scenario.Graph->TreeNodes();
}

// The rows and their nodes: 500 rows, the 100 class-typed ones pointing at
// the home of the object their property holds.
std::string CheckRows(TScenario& scenario, TObjectNodeIndex& index) {
    TListItems* rows = Viewer().ListView1->GetItems();
    if (rows->GetCount() != 500) return "the list has " + std::to_string(rows->GetCount()) + " rows";
    int linked = 0;
    for (int i = 0; i < rows->GetCount(); ++i) linked += rows->GetItem(i)->GetData() != nullptr;
    TManyProperties* many = scenario.Graph->Many();
    for (int i = 0; i < TManyProperties::ClassCount; ++i) {
        TTreeNode* home = Indexed(index, many->Held(i));
        bool shown = false;
        for (int r = 0; r < rows->GetCount() && !shown; ++r) shown = rows->GetItem(r)->GetData() == home;
        if (!shown) return "no row points at the home of " + many->Held(i)->GetName().str();
    }
    return linked == TManyProperties::ClassCount ? std::string() : std::to_string(linked) + " rows have a node";
}

// The fill as every selection after the first makes it: the first lookup
// after a rebuild indexes the tree, which IndexBuild measures apart.
void ShowProperties(benchmark::State& state, TScenario& scenario) {
    TPropsView& view = Viewer();
    view.SetAllKindFilters(true);
    view.ShowProperties(scenario.Graph->Many());
    for (auto _ : state) view.ShowProperties(scenario.Graph->Many());
    TObjectNodeIndex index;
    if (std::string fault = CheckRows(scenario, index); !fault.empty()) state.SkipWithError(fault.c_str());
}

}  // namespace

void RegisterLookups(TGraphShape shape, int size) {
    Register(shape, size, "FindScan", size >= 1000000 ? 3 : 10, Scan);
    Register(shape, size, "IndexBuild", size >= 1000000 ? 3 : 10, IndexBuild);
    Register(shape, size, "FindIndex", 10000, Index);
}

void RegisterShowProperties(TGraphShape shape, int size) {
    Register(shape, size, "ShowProperties", 20, ShowProperties);
}
