// What a user does in the viewer of a large tree, each with the frame that
// shows it: the first selection after a rebuild and a later one (both of
// the component with 500 properties, so that the list is filled and its 100
// class-typed rows find their nodes), Goto Object from one of those rows,
// Go back, and a type-kind filter toggled. Then the folder with the most
// children expanded the three ways a user does it, the first time after a
// rebuild and later, and collapsed again.
#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/Scenario.h"
#include "vclimgui/DesktopRenderer.h"

namespace {

TTreeNode* ManyNode(TScenario& scenario) { return Viewer().FindObjectNode(scenario.Graph->Many()); }

void Select(TTreeNode* node) {
    node->SetSelected(true);
    node->MakeVisible();
}

// The Many node selected and one of its class-typed rows.
std::string SelectManyAndARow(TScenario& scenario) {
    Select(ManyNode(scenario));
    TListItems* rows = Viewer().ListView1->GetItems();
    for (int i = 0; i < rows->GetCount(); ++i)
        if (rows->GetItem(i)->GetData()) {
            Viewer().ListView1->SetSelected(rows->GetItem(i));
            return {};
        }
    return "no row has a node to go to";
}

std::string CheckManyShown() {
    int rows = Viewer().ListView1->GetItems()->GetCount();
    return rows == 500 ? std::string() : "the list has " + std::to_string(rows) + " rows, not 500";
}

// Each iteration: `prepare` untimed, with the frame that shows it; then
// `act` with its frame, timed.
template <class Prepare, class Act>
void TimeWithFrames(benchmark::State& state, TDesktopRenderer& renderer, Prepare prepare, Act act) {
    TTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        renderer.RenderFrame();
        state.ResumeTiming();
        times.Time([&] {
            act();
            renderer.RenderFrame();
        });
    }
    times.Report(state);
}

// The node is shown first: expanding its folder is what the user does
// before selecting it, at a cost of its own (as large as the folder).
void FirstSelect(benchmark::State& state, TScenario& scenario, TDesktopRenderer& renderer) {
    TTreeNode* many = nullptr;
    TimeWithFrames(
        state, renderer,
        [&] {
            Viewer().RebuildTree();
            many = ManyNode(scenario);
            many->MakeVisible();
        },
        [&] { Select(many); });
    if (std::string fault = CheckManyShown(); !fault.empty()) state.SkipWithError(fault.c_str());
}

void LaterSelect(benchmark::State& state, TScenario& scenario, TDesktopRenderer& renderer) {
    Viewer().RebuildTree();
    TTreeNode* many = ManyNode(scenario);
    TTreeNode* root = Viewer().TreeView1->GetItems()->GetFirstNode();
    Select(many);
    renderer.RenderFrame();
    TimeWithFrames(
        state, renderer, [&] { Select(root); }, [&] { Select(many); });
    if (std::string fault = CheckManyShown(); !fault.empty()) state.SkipWithError(fault.c_str());
}

void GotoObject(benchmark::State& state, TScenario& scenario, TDesktopRenderer& renderer) {
    std::string fault;
    TimeWithFrames(
        state, renderer, [&] { fault = SelectManyAndARow(scenario); },
        [&] { Viewer().GotoSourceActionExecute(nullptr); });
    if (fault.empty() && Viewer().TreeView1->GetSelected() == ManyNode(scenario)) fault = "Goto Object stayed";
    if (!fault.empty()) state.SkipWithError(fault.c_str());
}

void GoBack(benchmark::State& state, TScenario& scenario, TDesktopRenderer& renderer) {
    std::string fault;
    TimeWithFrames(
        state, renderer,
        [&] {
            fault = SelectManyAndARow(scenario);
            Viewer().GotoSourceActionExecute(nullptr);
        },
        [&] { Viewer().GoBackActionExecute(nullptr); });
    if (fault.empty() && Viewer().TreeView1->GetSelected() != ManyNode(scenario)) fault = "Go back did not come back";
    if (fault.empty()) fault = CheckManyShown();
    if (!fault.empty()) state.SkipWithError(fault.c_str());
}

// Integers off and on again: two refills, each timed on its own.
void FilterToggle(benchmark::State& state, TScenario& scenario, TDesktopRenderer& renderer) {
    TPropsView& view = Viewer();
    Select(ManyNode(scenario));
    renderer.RenderFrame();
    TTimes times;
    for (auto _ : state)
        times.Time([&] {
            view.UnknownActionExecute(view.IntegerAction);
            renderer.RenderFrame();
        });
    times.Report(state);
    if (!view.IntegerAction->GetChecked()) view.UnknownActionExecute(view.IntegerAction);
    if (std::string fault = CheckManyShown(); !fault.empty()) state.SkipWithError(fault.c_str());
}

// The node with the most children; in the wide tree a folder of most of it.
TTreeNode* BiggestFolder() {
    TTreeNode* biggest = nullptr;
    Viewer().TreeView1->GetItems()->ForEachInMemoryOrder([&](TTreeNode* node) {
        if (!biggest || node->GetCount() > biggest->GetCount()) biggest = node;
    });
    return biggest;
}

// The folder collapsed and shown, as a rebuild leaves it (`rebuild`) or
// after it was expanded before.
TTreeNode* ShowCollapsed(bool rebuild) {
    if (rebuild) Viewer().RebuildTree();
    TTreeNode* folder = BiggestFolder();
    folder->Collapse(false);
    folder->MakeVisible();
    return folder;
}

enum class TExpandWay { MakeVisible, Button, Star };

// How the user expands it: a node inside it made visible (a lookup, Goto
// Object), a click on its button, or * on the keypad with it selected.
void ExpandFolder(TTreeNode* folder, TExpandWay way) {
    TTreeView& tree = *Viewer().TreeView1;
    switch (way) {
    case TExpandWay::MakeVisible: folder->GetLastChild()->MakeVisible(); break;
    case TExpandWay::Button: tree.HandleInput(ItemMessage(TInputMessage::imExpandNode, &tree, folder)); break;
    case TExpandWay::Star: {
        std::uint16_t key = VK_MULTIPLY;
        tree.KeyDown(key, TShiftState());
        break;
    }
    }
}

// The first time after a rebuild; later, expanded and collapsed again
// since one, as by the iteration before; or later after keypad * expanded
// its whole branch once, so that each child has rows of its own to show.
enum class TWhen { First, Later, AfterBranch };

void ExpandBiggestFolder(benchmark::State& state, TDesktopRenderer& renderer, TExpandWay way, TWhen when) {
    const bool first = when == TWhen::First;
    if (!first) Viewer().RebuildTree();
    if (when == TWhen::AfterBranch) BiggestFolder()->Expand(true);
    TTreeNode* folder = nullptr;
    TimeWithFrames(
        state, renderer,
        [&] {
            folder = ShowCollapsed(first);
            if (way == TExpandWay::Star) folder->SetSelected(true);
        },
        [&] { ExpandFolder(folder, way); });
    if (!folder->GetExpanded() || Viewer().TreeView1->VisibleRowOf(folder->GetLastChild()) < 0)
        state.SkipWithError("the folder's children are not shown");
    state.counters["children"] = folder->GetCount();
}

// By a click on its button, from its children shown.
void CollapseBiggestFolder(benchmark::State& state, TScenario&, TDesktopRenderer& renderer) {
    TTreeView& tree = *Viewer().TreeView1;
    TTreeNode* folder = nullptr;
    TimeWithFrames(
        state, renderer,
        [&] {
            folder = ShowCollapsed(false);
            folder->Expand(false);
        },
        [&] { tree.HandleInput(ItemMessage(TInputMessage::imCollapseNode, &tree, folder)); });
    if (folder->GetExpanded() || tree.VisibleRowOf(folder->GetFirstChild()) >= 0)
        state.SkipWithError("the folder's children are still shown");
}

}  // namespace

void RegisterInteractions(TGraphShape shape, int size, TDesktopRenderer& renderer) {
    TDesktopRenderer* drawer = &renderer;
    auto add = [&](const char* what, void (*body)(benchmark::State&, TScenario&, TDesktopRenderer&), int iterations) {
        benchmark::RegisterBenchmark(FigureName(shape, size, what).c_str(),
                                     [=](benchmark::State& state) {
                                         Viewer().SetAllKindFilters(true);
                                         body(state, Scenario(shape, size), *drawer);
                                     })
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond);
    };
    // The two selections are compared, and a frame's time varies by a
    // third from one to the next on a shared machine: more of them.
    add("FirstSelect", FirstSelect, 30);
    add("LaterSelect", LaterSelect, 30);
    add("GotoObject", GotoObject, 10);
    add("GoBack", GoBack, 10);
    add("FilterToggle", FilterToggle, 10);
    // Each first expansion follows a rebuild of its own.
    struct TExpansion {
        const char* What;
        TExpandWay Way;
        TWhen When;
        int Iterations;
    };
    for (TExpansion e : {TExpansion{"ExpandFolder/MakeVisible", TExpandWay::MakeVisible, TWhen::First, 5},
                         TExpansion{"ExpandFolder/Button", TExpandWay::Button, TWhen::First, 5},
                         TExpansion{"ExpandFolder/Star", TExpandWay::Star, TWhen::First, 5},
                         TExpansion{"ExpandFolder/Later", TExpandWay::Button, TWhen::Later, 10},
                         TExpansion{"ExpandFolder/AfterBranch", TExpandWay::Button, TWhen::AfterBranch, 10}})
        benchmark::RegisterBenchmark(FigureName(shape, size, e.What).c_str(),
                                     [=](benchmark::State& state) {
                                         Viewer().SetAllKindFilters(true);
                                         Scenario(shape, size);
                                         ExpandBiggestFolder(state, *drawer, e.Way, e.When);
                                     })
            ->Iterations(e.Iterations)
            ->Unit(benchmark::kMillisecond);
    add("CollapseFolder", CollapseBiggestFolder, 10);
}
