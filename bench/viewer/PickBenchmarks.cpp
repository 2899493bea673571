// Picking a control: the hit test under the pointer on a form of 1,000
// controls, and a picked control's home node selected in a large tree
// (parents expanded, scrolled to, the list filled) with the frame.
#include <memory>
#include <vector>

#include "bench/viewer/Benchmarks.h"
#include "bench/viewer/Scenario.h"
#include "vcl/ControlsAt.h"
#include "vcl/StdCtrls.h"
#include "vclimgui/DesktopRenderer.h"

namespace {

constexpr int HitControls = 1000;

// 1,000 buttons in rows of 40 on a form that covers the desktop, and a
// point in each.
void HitTest(benchmark::State& state) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 1280, 800);
    std::vector<TPoint> points;
    for (int i = 0; i < HitControls; ++i) {
        auto* button = new TButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(i % 40 * 30, i / 40 * 28, 28, 26);
        const TRect r = button->ScreenRect();
        points.push_back({r.Left + 5, r.Top + 5});
    }
    form->Show();
    std::size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        TControl* control = ControlAtPoint(points[next++ % points.size()]);
        found += control != form.get() && control != nullptr;
        benchmark::DoNotOptimize(control);
    }
    if (found != static_cast<int>(state.iterations())) state.SkipWithError("a point found no button");
}

// The first control of the graph, depth first.
TControl* FirstControl(TComponent* component) {
    if (auto* control = dynamic_cast<TControl*>(component)) return control;
    for (int i = 0; i < component->GetComponentCount(); ++i)
        if (TControl* control = FirstControl(component->GetComponent(i))) return control;
    return nullptr;
}

// The tree rebuilt untimed, so that the node's parents are collapsed.
void PickControl(benchmark::State& state, TScenario& scenario, TDesktopRenderer& renderer) {
    TControl* control = FirstControl(scenario.Graph->Root());
    if (!control) return state.SkipWithError("the graph has no control");
    TTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        Viewer().RebuildTree();
        renderer.RenderFrame();
        state.ResumeTiming();
        times.Time([&] {
            Viewer().SelectPicked(control);
            renderer.RenderFrame();
        });
    }
    times.Report(state);
    TTreeNode* selected = Viewer().TreeView1->GetSelected();
    if (!selected || TCObjectTree::ObjectOf(selected) != control) state.SkipWithError("the control was not selected");
}

}  // namespace

void RegisterPicking(TGraphShape shape, int size, TDesktopRenderer& renderer) {
    TDesktopRenderer* drawer = &renderer;
    benchmark::RegisterBenchmark(FigureName(shape, size, "PickControl").c_str(),
                                 [=](benchmark::State& state) { PickControl(state, Scenario(shape, size), *drawer); })
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
}

void RegisterHitTest() {
    benchmark::RegisterBenchmark("HitTest/1000", HitTest)->Iterations(200000)->Unit(benchmark::kMicrosecond);
}
