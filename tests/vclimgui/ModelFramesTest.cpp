// The frames the loop draws without input: one follows whatever a timer, an
// idle listener or idle work changed on screen, before the loop waits, and
// none follows a wake that changed nothing, so that an idle desktop draws
// nothing at all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/vclimgui/ModelDesktop.h"
#include "vcl/ExtCtrls.h"

namespace vclimgui::testing {
namespace {

class ModelFrames : public ModelDesktop {
protected:
    void SetUp() override {
        ModelDesktop::SetUp();
        renderer->Stepping = true;
        turns(3);  // whatever showing the form asked for is drawn
    }
    // Turns of the whole loop (idle work, actions, the wait, timers), each
    // wait running `step` first; the frames they drew.
    std::uint64_t turns(
        int count, const std::function<void()>& step = [] {}) {
        const std::uint64_t before = renderer->FramesDrawn();
        for (int turn = 0; turn < count; ++turn) {
            renderer->Steps.push_back(step);
            Application->HandleMessage();
        }
        return renderer->FramesDrawn() - before;
    }
    std::unique_ptr<TTimer> timer(const std::function<void()>& tick) {
        auto timer = std::make_unique<TTimer>(form);
        timer->SetInterval(100);
        form->Hook = [tick](TObject*) { tick(); };
        timer->OnTimer = TNotifyEvent(form, &TRendererSample::HookEvent);
        return timer;
    }
    void advance() { renderer->Clock += 100; }
};

TEST_F(ModelFrames, ATimerDrawsAFrameOnlyWhenItChangedSomething) {
    int ticks = 0;
    std::unique_ptr<TTimer> quiet = timer([&] { ++ticks; });
    EXPECT_EQ(turns(6, [&] { advance(); }), 0u);
    EXPECT_GE(ticks, 5);
    quiet.reset();

    std::unique_ptr<TTimer> showing = timer([&] { form->StatusBar1->SetSimpleText("tick " + IntToStr(++ticks)); });
    EXPECT_EQ(turns(4, [&] { advance(); }), 3u) << "a frame for each tick, drawn as the next turn waits";
}

TEST_F(ModelFrames, AControlAFormOrAMenuItemChangedByATimerIsDrawn) {
    TControl* button = form->GotoButton;
    const struct {
        const char* change;
        std::function<void()> tick;
    } cases[] = {
        {"a tool button freed", [&] { delete std::exchange(button, nullptr); }},
        {"a menu item disabled", [&] { form->Exit1->SetEnabled(false); }},
        {"a menu item taken out", [&] { form->File1->Remove(form->Refresh1); }},
        {"the focus moved", [&] { form->ListView1->SetFocus(); }},
        {"the form hidden", [&] { form->Hide(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        bool ticked = false;
        std::unique_ptr<TTimer> once = timer([&] {
            if (!std::exchange(ticked, true)) c.tick();
        });
        EXPECT_EQ(turns(3, [&] { advance(); }), 1u);
    }
}

// The action is updated once the work has ended, and its button is drawn
// disabled before the loop waits for input with no end in sight.
TEST_F(ModelFrames, WhatTheEndOfIdleWorkChangesIsDrawnBeforeTheLoopWaits) {
    bool running = true;
    std::size_t disabledAtWait = 0;
    std::uint64_t framesWhenDisabled = 0;
    form->Hook = [&](TObject*) {
        if (form->RefreshAction->GetEnabled() && !running) {
            disabledAtWait = renderer->Waits.size();
            framesWhenDisabled = renderer->FramesDrawn();
        }
        form->RefreshAction->SetEnabled(running);
    };
    form->RefreshAction->OnUpdate = TNotifyEvent(form, &TRendererSample::HookEvent);
    int slices = 0;
    TListenerHandle work = AddIdleWork([&](std::int64_t) { return running = ++slices < 3; });
    renderer->Waits.clear();
    turns(5);
    work.Reset();
    const auto& waits = renderer->Waits;
    const auto blocking = std::find_if(waits.begin(), waits.end(), [](const auto& w) { return w.Timeout < 0; });
    ASSERT_NE(blocking, waits.end());
    EXPECT_LE(disabledAtWait, static_cast<std::size_t>(blocking - waits.begin()));
    EXPECT_GT(blocking->Frames, framesWhenDisabled);
    EXPECT_FALSE(form->RefreshButton->IsEnabledChain());
}

TEST_F(ModelFrames, ATipIsDrawnWhenItsTimeComesAndOnlyThen) {
    const Rect button = screenRect(*form->RefreshButton);
    turns(2, [&] { move(button.left + 10, button.top + 10); });
    ASSERT_EQ(Application->GetToolTip(), "Refresh");
    EXPECT_EQ(turns(3), 0u) << "resting, before the hint pause";
    EXPECT_EQ(turns(1, [&] { renderer->Clock += Application->GetHintPause(); }), 1u);
    EXPECT_EQ(turns(3), 0u) << "shown";
}

}  // namespace
}  // namespace vclimgui::testing
