// Frame times of the model renderer on the sample form with a fully
// expanded million-node tree and a list of a hundred thousand rows: at the
// top, at the end, and while the wheel scrolls. Run by hand (offscreen:
// SDL_VIDEODRIVER=offscreen), it is no test.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "tests/vclimgui/RendererSample.h"
#include "vclimgui/DesktopRenderer.h"

namespace {

using TClock = std::chrono::steady_clock;

// A mean by the wall clock, with `frames` as the divisor, so it must be above zero; the time spent
// waiting for other processes counts too.
double MillisecondsPerFrame(int frames, const std::function<void()>& frame) {
    const auto start = TClock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count() / frames;
}

// The motion goes first because the wheel event is given no position of its own: the pointer has
// to be over the control that is to scroll.
void PushWheel(int x, int y, float notches) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = x;
    motion.motion.y = y;
    SDL_PushEvent(&motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = notches;
    SDL_PushEvent(&wheel);
}

}  // namespace

int main() {
    TDesktopRenderer renderer(1280, 800);
    Application->SetInputSource(&renderer);
    auto* form = new TRendererSample(Application);
    form->SetBounds(20, 20, 1200, 740);
    form->Show();

    TTreeNodes& nodes = *form->TreeView1->GetItems();
    nodes.BeginUpdate();
    TTreeNode* root = nodes.AddChild(nullptr, "Many");
    for (int i = 0; i < 1'000'000; ++i) nodes.AddChild(root, AnsiString("Node " + std::to_string(i)));
    nodes.EndUpdate();
    form->TreeView1->FullExpand();
    form->ListView1->GetItems()->BeginUpdate();
    for (int i = 0; i < 100'000; ++i) form->ListView1->GetItems()->Add()->SetCaption(AnsiString(std::to_string(i)));
    form->ListView1->GetItems()->EndUpdate();
    form->SetActiveControl(form->TreeView1);
    // One frame is drawn before any timing, so that work done only for a first frame stays out of
    // the first mean.
    renderer.RenderFrame();

    std::printf("frame at the top:        %.2f ms\n", MillisecondsPerFrame(50, [&] { renderer.RenderFrame(); }));
    form->TreeView1->SetSelected(form->TreeView1->VisibleRow(form->TreeView1->VisibleRowCount() - 1));
    std::printf("frame at the end:        %.2f ms\n", MillisecondsPerFrame(50, [&] { renderer.RenderFrame(); }));
    const TRect tree = form->TreeView1->ScreenRect();
    // No RenderFrame here: the wait draws as part of the loop's turn, so the figure also covers
    // the two events and the messages they lead to. Positive notches scroll up, and the last row
    // was selected just before, so there are rows left to scroll to.
    std::printf("frame with a wheel turn: %.2f ms\n", MillisecondsPerFrame(50, [&] {
                    PushWheel(tree.Left + 50, tree.Top + 50, 1.0f);
                    renderer.WaitForInput(0);
                    Application->ProcessMessages();
                }));
    // The input source is a local object, so the application must let go of it before this
    // function returns.
    delete form;
    Application->SetInputSource(nullptr);
}
