// FindObjectNode's answer by a scan in absolute order and by the viewer's
// home-node index, what completing such an index costs, and ShowProperties
// of 500 properties, 100 of them class-typed, each of which looks its
// object's node up through the viewer's index.
#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/Scenario.h"
#include "viewer/ObjectNodeIndex.h"

namespace {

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

// The viewer's own, which its rebuild completed.
void Index(benchmark::State& state, TScenario& scenario) {
    LookUpSample(state, scenario, [](TObject* object) { return Viewer().FindObjectNode(object); });
}

// The tree's object nodes handed to an index, as the build hands them, and
// the index completed: the index's share of a rebuild.
void IndexComplete(benchmark::State& state, TScenario& scenario) {
    TTreeNodes& nodes = *Viewer().TreeView1->GetItems();
    std::vector<std::pair<TTreeNode*, bool>> objectNodes;
    for (int i = 0; i < nodes.GetCount(); ++i)
        if (TTreeNode* node = nodes.GetNodeFromIndex(i); node->GetData()) objectNodes.emplace_back(node, IsHome(node));
    TObjectNodeIndex index;
    for (auto _ : state) {
        index.Clear();
        for (auto [node, home] : objectNodes) index.Collect(node, home);
        index.Complete(nodes);
    }
    if (index.Find(nodes, scenario.Graph->Root(), IsHome) != nodes.GetFirstNode())
        state.SkipWithError("the root is not its own home");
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
        TTreeNode* home = index.Find(*Viewer().TreeView1->GetItems(), many->Held(i), IsHome);
        bool shown = false;
        for (int r = 0; r < rows->GetCount() && !shown; ++r) shown = rows->GetItem(r)->GetData() == home;
        if (!shown) return "no row points at the home of " + many->Held(i)->GetName().str();
    }
    return linked == TManyProperties::ClassCount ? std::string() : std::to_string(linked) + " rows have a node";
}

// The fill alone, as any selection makes it; FirstSelect and LaterSelect
// compare the first after a rebuild with a later one, each with its frame.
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
    Register(shape, size, "IndexComplete", size >= 1000000 ? 3 : 10, IndexComplete);
    Register(shape, size, "FindIndex", 10000, Index);
}

void RegisterShowProperties(TGraphShape shape, int size) {
    Register(shape, size, "ShowProperties", 20, ShowProperties);
}
