// What a user does in the viewer of a large tree, each with the frame that
// shows it: the first selection after a rebuild and a later one (both of
// the component with 500 properties, so that the list is filled and its 100
// class-typed rows find their nodes), Goto Object from one of those rows,
// Go back, and a type-kind filter toggled.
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
}
