#include <gtest/gtest.h>

#include <memory>

#include "tests/support/Printers.h"
#include "vcl/ControlsAt.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

template <class T>
T* Put(TWinControl* parent, const char* name, TRect bounds) {
    auto* control = new T(parent);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return control;
}

// Two overlapping forms; the lower one holds panels in panels, a disabled
// button, a hidden label over it and two siblings that overlap.
struct ControlsAtTest : testing::Test {
    ControlsAtTest() {
        Lower->SetName("Lower");
        Lower->SetBorderStyle(bsSingle);  // a 3-pixel frame and a 19-pixel title bar
        Lower->SetBounds(100, 100, 300, 200);
        Outer = Put<TPanel>(Lower.get(), "Outer", {10, 10, 160, 110});
        Inner = Put<TPanel>(Outer, "Inner", {5, 5, 65, 45});
        Disabled = Put<TButton>(Inner, "Disabled", {2, 2, 32, 22});
        Disabled->SetEnabled(false);
        Put<TLabel>(Inner, "Hidden", {0, 0, 60, 40})->SetVisible(false);
        Under = Put<TButton>(Lower.get(), "Under", {200, 10, 260, 40});
        Over = Put<TButton>(Lower.get(), "Over", {220, 20, 280, 50});
        Upper->SetName("Upper");
        Upper->SetBorderStyle(bsSingle);
        Upper->SetBounds(350, 250, 200, 100);
        Lower->Show();
        Upper->Show();
    }

    std::unique_ptr<TForm> Lower{new TForm(nullptr)};
    std::unique_ptr<TForm> Upper{new TForm(nullptr)};
    TPanel* Outer;
    TPanel* Inner;
    TButton* Disabled;
    TButton* Under;
    TButton* Over;
};

AnsiString NameAt(TPoint point) {
    TControl* control = ControlAtPoint(point);
    return control ? control->GetName() : AnsiString("(none)");
}

}  // namespace

TEST_F(ControlsAtTest, TheDeepestVisibleControlOfTheTopmostForm) {
    // The lower form's client area starts at 103, 122.
    const struct {
        TPoint Point;
        const char* Name;
    } cases[] = {
        {{119, 138}, "Inner"},                            // a hidden label covers it: left out
        {{122, 140}, "Disabled"},                         // disabled controls count
        {{114, 133}, "Outer"},    {{104, 123}, "Lower"},  // the client area itself
        {{101, 101}, "Lower"},                            // the frame
        {{200, 110}, "Lower"},                            // the title bar
        {{330, 150}, "Over"},                             // the later sibling lies on top
        {{305, 133}, "Under"},    {{360, 260}, "Upper"},  // the upper form covers the lower one there
        {{380, 290}, "Upper"},    {{99, 99}, "(none)"},  {{600, 500}, "(none)"},
    };
    for (const auto& c : cases) EXPECT_EQ(NameAt(c.Point), c.Name) << c.Point.X << ", " << c.Point.Y;
}

TEST_F(ControlsAtTest, HiddenFormsAndControlsAreSeenThrough) {
    Upper->Hide();
    EXPECT_EQ(NameAt({380, 280}), "Lower");
    Over->SetVisible(false);
    EXPECT_EQ(NameAt({330, 150}), "Under");
    Inner->SetVisible(false);
    EXPECT_EQ(NameAt({122, 140}), "Outer");
}

TEST_F(ControlsAtTest, TheChainRunsFromTheDeepestControlToItsForm) {
    std::vector<AnsiString> names;
    for (TControl* control : ControlsAtPoint({122, 140})) names.push_back(control->GetName());
    EXPECT_EQ(names, (std::vector<AnsiString>{"Disabled", "Inner", "Outer", "Lower"}));
    EXPECT_TRUE(ControlsAtPoint({0, 0}).empty());
}

TEST_F(ControlsAtTest, BelowOneControlThePointIsOnTheDesktop) {
    EXPECT_EQ(ControlAt(*Outer, {122, 140}), Disabled);
    EXPECT_EQ(ControlAt(*Outer, {114, 133}), Outer);
}
