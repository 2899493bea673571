// The viewer drawn by the model renderer in the state a user is in: the
// whole tree expanded, the component with 500 properties selected and its
// properties listed, scrolled to the top, the middle and the end of the
// rows; and in that state, pointer moves that change nothing on screen, as
// the loop takes them. Apart, the whole tree expanded and collapsed, each
// with its first frame.
#include <SDL.h>

#include <ctime>

#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/Scenario.h"
#include "vclimgui/DesktopRenderer.h"

namespace {

constexpr int Frames = 200;

// The whole tree expanded (or collapsed) from the other state, with the first frame.
void WholeTreeAndDraw(benchmark::State& state, TScenario& scenario, TDesktopRenderer& renderer, bool expand) {
    TTreeView& tree = *Viewer().TreeView1;
    const auto change = [&tree](bool expanded) { expanded ? tree.FullExpand() : tree.FullCollapse(); };
    for (auto _ : state) {
        state.PauseTiming();
        change(!expand);
        renderer.RenderFrame();
        state.ResumeTiming();
        change(expand);
        renderer.RenderFrame();
    }
    const int rows = expand ? scenario.Graph->TreeNodes() : 1;
    if (tree.VisibleRowCount() != rows)
        state.SkipWithError((std::to_string(tree.VisibleRowCount()) + " rows are visible").c_str());
}

// The whole tree expanded, the component with 500 properties selected.
bool EnterUsedState(benchmark::State& state, TScenario& scenario) {
    Viewer().SetAllKindFilters(true);
    Viewer().TreeView1->FullExpand();
    Viewer().FindObjectNode(scenario.Graph->Many())->SetSelected(true);
    if (Viewer().ListView1->GetItems()->GetCount() == 500) return true;
    state.SkipWithError("the 500 properties are not listed");
    return false;
}

void DrawAt(benchmark::State& state, TScenario& scenario, TDesktopRenderer& renderer, int place) {
    TTreeView& tree = *Viewer().TreeView1;
    if (!EnterUsedState(state, scenario)) return;
    int last = tree.VisibleRowCount() - 1;
    TTreeNode* node = tree.VisibleRow(place == 0 ? 0 : place == 1 ? last / 2 : last);
    node->MakeVisible();
    renderer.RenderFrame();
    TTimes times;
    for (auto _ : state) times.Time([&] { renderer.RenderFrame(); });
    times.Report(state);
    if (renderer.DrawnRect(*node).Width() <= 0) state.SkipWithError("the row scrolled to was not drawn");
}

double ProcessorSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void PushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

// A pixel or two to and fro over the expand button of the tree's top row:
// over the tree, no text entered, nothing held. Each move is one turn of
// the application's loop with the renderer as its input source: the wait
// that takes the event (and would draw a frame for the move before), the
// hover message handled, the actions updated.
void PointerMoves(benchmark::State& state, TScenario& scenario, TDesktopRenderer& renderer) {
    TTreeView& tree = *Viewer().TreeView1;
    if (!EnterUsedState(state, scenario)) return;
    tree.VisibleRow(0)->MakeVisible();
    renderer.RenderFrame();
    const TRect row = renderer.DrawnRect(*tree.VisibleRow(0));
    const int x = row.Left + 4, y = (row.Top + row.Bottom) / 2;
    TInputSource* before = Application->SetInputSource(&renderer);
    for (int settle = 0; settle < 3; ++settle) {
        PushMotion(x, y);
        Application->HandleMessage();
    }
    double processor = 0;
    int moves = 0;
    for (auto _ : state) {
        double start = ProcessorSeconds();
        PushMotion(x + 1 + moves % 2, y);
        Application->HandleMessage();
        processor += ProcessorSeconds() - start;
        ++moves;
    }
    Application->SetInputSource(before);
    state.counters["cpu us"] = processor / moves * 1e6;
}

}  // namespace

void RegisterFrames(TGraphShape shape, int size, TDesktopRenderer& renderer) {
    TDesktopRenderer* drawer = &renderer;
    for (bool expand : {true, false})
        benchmark::RegisterBenchmark(
            FigureName(shape, size, expand ? "ExpandAndDraw" : "CollapseAndDraw").c_str(),
            [=](benchmark::State& state) { WholeTreeAndDraw(state, Scenario(shape, size), *drawer, expand); })
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    for (int place = 0; place < 3; ++place)
        benchmark::RegisterBenchmark(
            FigureName(shape, size, std::string("Frame/") + FramePlaces[place]).c_str(),
            [=](benchmark::State& state) { DrawAt(state, Scenario(shape, size), *drawer, place); })
            ->Iterations(Frames)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(FigureName(shape, size, "PointerMove").c_str(),
                                 [=](benchmark::State& state) { PointerMoves(state, Scenario(shape, size), *drawer); })
        ->Iterations(200)
        ->Unit(benchmark::kMicrosecond);
}
