// RebuildTree as the viewer runs it, the parts of it measured apart on the
// same graph (walking it, making captions, adding nodes, sorting, clearing),
// and the peers on the same captions.
#include <memory>

#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/GraphWalk.h"
#include "bench/viewer/LeanTree.h"
#include "bench/viewer/ModelTree.h"
#include "bench/viewer/PlainTree.h"
#include "bench/viewer/QtExpertTree.h"
#include "bench/viewer/QtTree.h"
#include "bench/viewer/Scenario.h"

namespace {

int Iterations(int size) { return size >= 1000000 ? 3 : size >= 100000 ? 5 : 20; }

// `shown`: the viewer shows the graph; the tree model's parts run while it
// shows nothing, so that it does not hear of every node they destroy.
void Register(TGraphShape shape, int size, const char* what, void (*body)(benchmark::State&, TScenario&),
              bool shown = true) {
    benchmark::RegisterBenchmark(FigureName(shape, size, what).c_str(),
                                 [=](benchmark::State& state) {
                                     TScenario& scenario = Scenario(shape, size, shown);
                                     body(state, scenario);
                                     state.counters[PerIteration] = scenario.Graph->TreeNodes();
                                 })
        ->Iterations(Iterations(size))
        ->Unit(benchmark::kMillisecond);
}

void Check(benchmark::State& state, const std::string& fault) {
    if (!fault.empty()) state.SkipWithError(fault.c_str());
}

// Every caption of a Qt model depth first, parent before children, read
// through the model's own interface.
template <class Visit>
void EachText(const QAbstractItemModel& model, Visit visit) {
    std::vector<QModelIndex> pending;
    for (int r = model.rowCount(QModelIndex()) - 1; r >= 0; --r) pending.push_back(model.index(r, 0, QModelIndex()));
    while (!pending.empty()) {
        QModelIndex index = pending.back();
        pending.pop_back();
        visit(AnsiString(model.data(index, Qt::DisplayRole).toString().toStdString()));
        for (int r = model.rowCount(index) - 1; r >= 0; --r) pending.push_back(model.index(r, 0, index));
    }
}

void RebuildTree(benchmark::State& state, TScenario& scenario) {
    TPropsView& view = Viewer();
    for (auto _ : state) view.RebuildTree();
    Check(state, CheckTree(*view.TreeView1->GetItems(), scenario.Graph->TreeNodes()));
}

void Walk(benchmark::State& state, TScenario& scenario, bool captions) {
    TWalkResult result;
    for (auto _ : state) {
        result = WalkGraph(scenario.Graph->Root(), captions);
        benchmark::DoNotOptimize(result);
    }
    if (result.Nodes != scenario.Graph->TreeNodes())
        Check(state, "the walk met " + std::to_string(result.Nodes) + " nodes");
    if (captions && result.CaptionLength == 0) Check(state, "no captions made");
}

// The tree model on its own, as RebuildTree runs it: the old tree cleared
// inside the update that adds the new one, then sorted; each iteration
// times one of the steps.
enum class TModelStep { Add, Sort, Clear };

void ModelStep(benchmark::State& state, TScenario& scenario, TModelStep step) {
    TTreeView tree(nullptr);
    TTreeNodes& nodes = *tree.GetItems();
    TModelInput input(*scenario.Captions);
    auto timed = [&](TModelStep which, auto run) {
        if (which != step) state.PauseTiming();
        run();
        if (which != step) state.ResumeTiming();
    };
    auto build = [&](auto time) {
        nodes.BeginUpdate();
        time(TModelStep::Clear, [&] { nodes.Clear(); });
        time(TModelStep::Add, [&] {
            input.AddTo(nodes);
            nodes.EndUpdate();
        });
        time(TModelStep::Sort, [&] { tree.AlphaSort(true); });
    };
    build([](TModelStep, auto run) { run(); });  // before timing starts, so that the first Clear clears a whole tree
    for (auto _ : state) build(timed);
    // The lower bound's order, which is the viewer's (LowerBound checks it).
    TPlainTree expected(*scenario.Captions);
    if (!SameTextsAsTree(nodes, [&](auto visit) { expected.Walk(visit); }))
        Check(state, "the sorted model differs from the viewer's tree");
}

// Each iteration frees the tree of the one before, as RebuildTree clears
// the tree it built before; the last one is checked.
void LowerBound(benchmark::State& state, TScenario& scenario) {
    std::unique_ptr<TPlainTree> tree;
    for (auto _ : state) {
        tree.reset();
        tree = std::make_unique<TPlainTree>(*scenario.Captions);
    }
    if (!SameTextsAsTree(*Viewer().TreeView1->GetItems(), [&](auto visit) { tree->Walk(visit); }))
        Check(state, "the plain tree's order differs from the viewer's");
}

// Each build resets the model, freeing the items of the one before; the
// last one must hold the viewer's tree.
template <class Model>
void QtPeer(benchmark::State& state, TScenario& scenario, const char* name) {
    Model model;
    for (auto _ : state) model.Build(scenario.Graph->Root());
    if (model.Count() != scenario.Graph->TreeNodes())
        Check(state, std::string(name) + " has " + std::to_string(model.Count()) + " items");
    else if (!SameTextsAsTree(*Viewer().TreeView1->GetItems(), [&](auto visit) { EachText(model, visit); }))
        Check(state, std::string(name) + "'s order differs from the viewer's");
}

void QtModel(benchmark::State& state, TScenario& scenario) {
    std::unique_ptr<TQtTree> tree;
    for (auto _ : state) {
        tree.reset();
        tree = std::make_unique<TQtTree>(*scenario.Captions);
    }
    if (tree->Count() != scenario.Graph->TreeNodes())
        Check(state, "the Qt model has " + std::to_string(tree->Count()) + " items");
    else if (!tree->Sorted()) Check(state, "the Qt model is not sorted");
}

}  // namespace

void RegisterRebuild(TGraphShape shape, int size) {
    Register(shape, size, "RebuildTree", RebuildTree);
    Register(shape, size, "Walk", [](benchmark::State& s, TScenario& c) { Walk(s, c, false); });
    Register(shape, size, "WalkWithCaptions", [](benchmark::State& s, TScenario& c) { Walk(s, c, true); });
    Register(
        shape, size, "AddNodes", [](benchmark::State& s, TScenario& c) { ModelStep(s, c, TModelStep::Add); }, false);
    Register(
        shape, size, "Sort", [](benchmark::State& s, TScenario& c) { ModelStep(s, c, TModelStep::Sort); }, false);
    Register(
        shape, size, "Clear", [](benchmark::State& s, TScenario& c) { ModelStep(s, c, TModelStep::Clear); }, false);
    Register(shape, size, "LowerBound", LowerBound);
    Register(shape, size, "QtExpert",
             [](benchmark::State& s, TScenario& c) { QtPeer<TQtExpertModel>(s, c, "the expert's Qt model"); });
    Register(shape, size, "Lean", [](benchmark::State& s, TScenario& c) { QtPeer<TLeanModel>(s, c, "the lean peer"); });
    // Qt's item model takes time quadratic in the rows of one parent: a
    // million of them would take minutes a build, so it runs up to 100,000.
    if (shape != TGraphShape::Wide || size <= 100000) Register(shape, size, "Qt", QtModel);
}
