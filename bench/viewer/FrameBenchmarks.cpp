// The viewer drawn by the model renderer in the state a user is in: the
// whole tree expanded, the component with 500 properties selected and its
// properties listed, scrolled to the top, the middle and the end of the
// rows. Apart, the expansion with its first frame.
#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/Scenario.h"
#include "vclimgui/DesktopRenderer.h"

namespace {

constexpr int Frames = 20;

void ExpandAndDraw(benchmark::State& state, TScenario& scenario, TDesktopRenderer& renderer) {
    TTreeView& tree = *Viewer().TreeView1;
    for (auto _ : state) {
        state.PauseTiming();
        tree.FullCollapse();
        renderer.RenderFrame();
        state.ResumeTiming();
        tree.FullExpand();
        renderer.RenderFrame();
    }
    if (tree.VisibleRowCount() != scenario.Graph->TreeNodes())
        state.SkipWithError(("only " + std::to_string(tree.VisibleRowCount()) + " rows are visible").c_str());
}

void DrawAt(benchmark::State& state, TScenario& scenario, TDesktopRenderer& renderer, int place) {
    TTreeView& tree = *Viewer().TreeView1;
    Viewer().SetAllKindFilters(true);
    tree.FullExpand();
    Viewer().FindObjectNode(scenario.Graph->Many())->SetSelected(true);
    if (Viewer().ListView1->GetItems()->GetCount() != 500)
        return state.SkipWithError("the 500 properties are not listed");
    int last = tree.VisibleRowCount() - 1;
    TTreeNode* node = tree.VisibleRow(place == 0 ? 0 : place == 1 ? last / 2 : last);
    node->MakeVisible();
    renderer.RenderFrame();
    for (auto _ : state) renderer.RenderFrame();
    if (renderer.DrawnRect(*node).Width() <= 0) state.SkipWithError("the row scrolled to was not drawn");
}

}  // namespace

void RegisterFrames(TGraphShape shape, int size, TDesktopRenderer& renderer) {
    TDesktopRenderer* drawer = &renderer;
    benchmark::RegisterBenchmark(FigureName(shape, size, "ExpandAndDraw").c_str(),
                                 [=](benchmark::State& state) { ExpandAndDraw(state, Scenario(shape, size), *drawer); })
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    for (int place = 0; place < 3; ++place)
        benchmark::RegisterBenchmark(
            FigureName(shape, size, std::string("Frame/") + FramePlaces[place]).c_str(),
            [=](benchmark::State& state) { DrawAt(state, Scenario(shape, size), *drawer, place); })
            ->Iterations(Frames)
            ->Unit(benchmark::kMillisecond);
}
