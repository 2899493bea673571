// What the renderer is asked to draw anew: every change that shows, made by
// whatever code (a timer, an idle listener, an action's update), counts as
// a paint request, and setting what already holds asks for nothing, so an
// idle screen is never drawn again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/vcl/SampleForm.h"
#include "vcl/StdCtrls.h"

namespace {

// Gives each test a fresh, shown sample form and a way to tell whether a change asked for a
// repaint.
class RepaintRequests : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TSampleForm>(nullptr);
        form->Show();
    }
    // The open menu is reached through a static call and is not state of the fixture, so it is
    // closed here, before the fixture's destructor frees the form.
    void TearDown() override { TPopupMenu::CloseOpenMenu(); }
    bool Repaints(const std::function<void()>& change) {
        // The count covers all controls, so a request is also seen when the change frees the very
        // control or form it is made on.
        const std::uint64_t before = TControl::AllPaintRequests();
        change();
        return TControl::AllPaintRequests() != before;
    }
    std::unique_ptr<TSampleForm> form;
};

TEST_F(RepaintRequests, EveryChangeThatShowsAsksForAFrame) {
    TForm* other = nullptr;
    // The cases run in the order listed on one form and build on each other: the menu must be open
    // before closing it can show, Integers1 is changed before it is taken out of View1, and the
    // form that one case stores in other is deleted by the next.
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a control added", [&] { (new TButton(form.get()))->SetParent(form->Panel1); }},
        {"a control freed", [&] { delete form->CancelButton; }},
        {"the focus moved", [&] { form->Memo1->SetFocus(); }},
        {"the caret moved",
         [&] {
             form->Memo1->SetCaretPos({0, 3});
         }},
        {"a menu item's caption", [&] { form->Integers1->SetCaption("Whole numbers"); }},
        {"a menu item disabled", [&] { form->Integers1->SetEnabled(false); }},
        {"a menu item checked", [&] { form->Integers1->SetChecked(true); }},
        {"a menu item hidden", [&] { form->Integers1->SetVisible(false); }},
        {"a menu item taken out", [&] { form->View1->Remove(form->Integers1); }},
        {"a popup menu opened", [&] { form->PopupMenu1->Popup(10, 10); }},
        {"a popup menu closed", [&] { TPopupMenu::CloseOpenMenu(); }},
        {"another form made active", [&] { (other = new TForm(nullptr))->Show(); }},
        {"a form freed", [&] { delete other; }},
    };
    for (const auto& c : cases) EXPECT_TRUE(Repaints(c.make)) << c.change;
}

TEST_F(RepaintRequests, SettingWhatAlreadyHoldsAsksForNone) {
    // These two calls run outside Repaints, so the caption and the focus surely hold before the
    // same values are set again.
    form->Integers1->SetCaption("Integers");
    form->Memo1->SetFocus();
    EXPECT_FALSE(Repaints([&] { form->Integers1->SetCaption("Integers"); }));
    // Handing back the getter's own value keeps the check independent of what the resource set.
    EXPECT_FALSE(Repaints([&] { form->Integers1->SetEnabled(form->Integers1->GetEnabled()); }));
    EXPECT_FALSE(Repaints([&] { form->Memo1->SetFocus(); }));
    EXPECT_FALSE(Repaints([&] { form->Memo1->SetCaretPos(form->Memo1->GetCaretPos()); }));
    EXPECT_FALSE(Repaints([] { TPopupMenu::CloseOpenMenu(); })) << "none was open";
}

}  // namespace
