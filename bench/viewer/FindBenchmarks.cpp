// The Find window's search over the viewer's tree of the graph: names and
// classes, answered at once; property values, read in the slices the loop
// runs at idle moments; and the references of a shared object. Each checks
// its hits against a scan of its own. Each runs twice: on a tree searched
// before, and as the first search after a rebuild, the order a user meets.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>

#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/Scenario.h"
#include "plist/NodeCaption.h"
#include "vcl/Forms.h"
#include "viewer/ObjectSearch.h"

namespace {

using TClock = std::chrono::steady_clock;

// Before each timed search: nothing, or a rebuild of the tree, untimed.
using TBefore = std::function<void(benchmark::State&)>;

void Register(TGraphShape shape, int size, const std::string& what, int iterations,
              void (*body)(benchmark::State&, TScenario&, const TBefore&), const TBefore& before) {
    benchmark::RegisterBenchmark(FigureName(shape, size, what).c_str(),
                                 [=](benchmark::State& state) { body(state, Scenario(shape, size), before); })
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
}

void Rebuild(benchmark::State& state) {
    state.PauseTiming();
    Viewer().RebuildTree();
    state.ResumeTiming();
}

bool HasText(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char a, char b) { return FoldChar(a) == FoldChar(b); }) != text.end();
}

// The nodes whose name (NodeCaptionName) holds the text, or whose class or an
// ancestor's name does; folders are not counted.
std::size_t ScanNamesAndClasses(const std::string& text) {
    const TTreeNodes& nodes = *Viewer().TreeView1->GetItems();
    std::size_t hits = 0;
    for (int i = 0; i < nodes.GetCount(); ++i) {
        TTreeNode* node = nodes.GetNodeFromIndex(i);
        auto* object = static_cast<TObject*>(node->GetData());
        if (!object) continue;
        hits += HasText(NodeCaptionName(node->GetTextView()), text);
        for (TClass c = object->ClassType(); c; c = c->ClassParent())
            if (HasText(c->ClassName(), text)) {
                ++hits;
                break;
            }
    }
    return hits;
}

TSearchQuery Query(const char* text, bool values) {
    TSearchQuery query;
    query.Text = text;
    query.Names = query.ClassNames = !values;
    query.PropertyValues = values;
    query.Kinds = Viewer().GetKindFilter();
    return query;
}

// A name seen in every graph, and the classes of the controls.
void FindNames(benchmark::State& state, TScenario& scenario, const TBefore& before) {
    TCObjectSearch search(Viewer().ObjectTree(), [] { return Application->Now(); });
    const char* text = "Button12";
    for (auto _ : state) {
        before(state);
        search.Find(Query(text, false));
    }
    std::size_t expected = ScanNamesAndClasses(text);
    if (search.State() != TCObjectSearch::TState::Done || expected == 0 ||
        search.Hits().size() != std::min<std::size_t>(expected, TCObjectSearch::MaxHits))
        state.SkipWithError(
            ("found " + std::to_string(search.Hits().size()) + " of " + std::to_string(expected)).c_str());
    state.counters["nodes"] = scenario.Graph->TreeNodes();
}

// The processor time this thread has had, in seconds: unlike the clock, it
// does not count the time the thread waited for other processes.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs the search slice by slice as the loop would; the longest slice (by
// the clock, and in processor time) and the properties read a second are
// the counters.
void RunSliced(benchmark::State& state, TCObjectSearch& search, const TBefore& before,
               const std::function<void()>& start) {
    double longest = 0, longestWorked = 0, seconds = 0;
    std::int64_t properties = 0;
    for (auto _ : state) {
        before(state);
        start();
        for (bool more = true; more;) {
            const TClock::time_point begun = TClock::now();
            const double worked = ThreadSeconds();
            more = search.Slice(Application->Now() + IdleWorkBudget);
            const double took = std::chrono::duration<double>(TClock::now() - begun).count();
            longest = std::max(longest, took);
            longestWorked = std::max(longestWorked, ThreadSeconds() - worked);
            seconds += took;
        }
        properties += search.PropertiesRead();
    }
    state.counters["longest slice ms"] = longest * 1e3;
    state.counters["longest slice cpu ms"] = longestWorked * 1e3;
    state.counters["properties per s"] = seconds > 0 ? static_cast<double>(properties) / seconds : 0;
    state.counters["properties"] = static_cast<double>(search.PropertiesRead());
}

// Every property of every kind, for a value no object has: the whole tree
// is read and nothing is kept.
void FindValues(benchmark::State& state, TScenario& scenario, const TBefore& before) {
    TPropsView& view = Viewer();
    view.SetAllKindFilters(true);
    TCObjectSearch search(view.ObjectTree(), [] { return Application->Now(); });
    RunSliced(state, search, before, [&] { search.Find(Query("no object holds this", true)); });
    if (search.State() != TCObjectSearch::TState::Done || search.Position() != scenario.Graph->TreeNodes() ||
        !search.Hits().empty())
        state.SkipWithError("the value search did not read the whole tree and find nothing");
}

// The component the first class-typed property of the one with 500 holds:
// owned in one place, held by that property and maybe by others.
void FindReferences(benchmark::State& state, TScenario& scenario, const TBefore& before) {
    TCObjectSearch search(Viewer().ObjectTree(), [] { return Application->Now(); });
    TComponent* shared = scenario.Graph->Many()->Held(0);
    RunSliced(state, search, before, [&] { search.FindReferences(shared); });
    bool many = std::any_of(search.Hits().begin(), search.Hits().end(),
                            [&](const TSearchHit& hit) { return hit.Node->GetData() == scenario.Graph->Many(); });
    if (search.State() != TCObjectSearch::TState::Done || !many)
        state.SkipWithError("the holder with 500 properties was not found");
}

}  // namespace

void RegisterFind(TGraphShape shape, int size) {
    const TBefore searchedBefore = [](benchmark::State&) {};
    Register(shape, size, "FindNames", 10, FindNames, searchedBefore);
    Register(shape, size, "FindValues", 1, FindValues, searchedBefore);
    Register(shape, size, "FindReferences", 1, FindReferences, searchedBefore);
    // The first search after a rebuild finds the tree as the rebuild left it.
    Register(shape, size, "FirstFindNames", 5, FindNames, Rebuild);
    Register(shape, size, "FirstFindValues", 2, FindValues, Rebuild);
    Register(shape, size, "FirstFindReferences", 2, FindReferences, Rebuild);
}
