/*
 * Checks the layout and the basic rules of controls without showing a form. A root control gets
 * children by alignment or anchors, is resized, and the children's bounds are compared with
 * rectangles worked out by hand. The remaining tests cover size constraints, fonts inherited from
 * the parent, the text forms of shortcuts and hints, and the rules of parenting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rtl/SysUtils.h"
#include "vcl/Controls.h"

namespace {

// Children are created with no owner, so Root, as their parent, is what frees them when the Window
// goes out of scope.
struct Window {
    TWinControl Root{nullptr};
    TWinControl* Add(TAlign align, int left, int top, int width, int height) {
        auto* c = new TWinControl(nullptr);
        // Bounds are set before the parent and the alignment, so the aligning starts from the
        // given size: a top bar keeps its height, a left one its width.
        c->SetBounds(left, top, width, height);
        c->SetParent(&Root);
        c->SetAlign(align);
        return c;
    }
};

}  // namespace

TEST(Controls, AlignsTopBottomLeftRightThenClient) {
    Window w;
    w.Root.SetBounds(0, 0, 900, 600);
    auto* bar = w.Add(alTop, 0, 0, 10, 24);
    auto* status = w.Add(alBottom, 0, 0, 10, 19);
    auto* tree = w.Add(alLeft, 0, 0, 343, 10);
    auto* list = w.Add(alClient, 0, 0, 10, 10);
    // Added after the client control, yet it gets its strip first: alClient takes what all the
    // others leave. Its left of 343 puts it to the right of the tree. The list then starts at 343
    // + 4 = 347 and runs from 24 down to 600 - 19 = 581.
    auto* splitter = w.Add(alLeft, 343, 0, 4, 10);
    EXPECT_EQ(bar->BoundsRect(), (TRect{0, 0, 900, 24}));
    EXPECT_EQ(status->BoundsRect(), (TRect{0, 581, 900, 600}));
    EXPECT_EQ(tree->BoundsRect(), (TRect{0, 24, 343, 581}));
    EXPECT_EQ(splitter->BoundsRect(), (TRect{343, 24, 347, 581}));
    EXPECT_EQ(list->BoundsRect(), (TRect{347, 24, 900, 581}));

    tree->SetWidth(200);  // dragging the splitter narrows the tree
    EXPECT_EQ(splitter->GetLeft(), 200);
    EXPECT_EQ(list->GetLeft(), 204);
    w.Root.SetBounds(0, 0, 1000, 700);
    EXPECT_EQ(list->BoundsRect(), (TRect{204, 24, 1000, 681}));
    // A hidden control gives up its space: the list moves left by the splitter's 4 pixels.
    splitter->Hide();
    EXPECT_EQ(list->GetLeft(), 200);
}

TEST(Controls, AnchoredChildrenFollowTheEdges) {
    Window w;
    w.Root.SetBounds(0, 0, 300, 200);
    // Its right edge is 300 - 295 = 5 from the root's and its bottom 200 - 185 = 15. At 350 by 240
    // these give 345 and 225, and the size stays 75 by 25 because the opposite edges are not
    // anchored.
    auto* button = w.Add(alNone, 220, 160, 75, 25);
    button->SetAnchors(TAnchors{akRight, akBottom});
    auto* memo = w.Add(alNone, 0, 0, 300, 150);
    memo->SetAnchors(TAnchors{akLeft, akTop, akRight, akBottom});
    w.Root.SetBounds(0, 0, 350, 240);
    EXPECT_EQ(button->BoundsRect(), (TRect{270, 200, 345, 225}));
    EXPECT_EQ(memo->BoundsRect(), (TRect{0, 0, 350, 190}));
}

// Shrunk to a stub, where a stretched child has no width or height left,
// and grown again, every anchored child is where it was: its distances to
// the edges it is anchored to were kept, not what each step added.
TEST(Controls, AnchoredChildrenKeepTheirMarginsThroughAStub) {
    Window w;
    w.Root.SetBounds(0, 0, 760, 420);
    const struct {
        TAnchors anchors;
        TRect bounds;
    } cases[] = {
        {TAnchors{akLeft, akTop, akRight}, {72, 8, 652, 29}},
        {TAnchors{akTop, akRight}, {664, 8, 739, 31}},
        {TAnchors{akLeft, akTop, akRight, akBottom}, {8, 82, 652, 338}},
        {TAnchors{akLeft, akRight, akBottom}, {8, 344, 652, 358}},
        {TAnchors{akLeft, akBottom}, {8, 370, 80, 390}},
    };
    std::vector<TWinControl*> children;
    for (const auto& c : cases) {
        children.push_back(w.Add(alNone, c.bounds.Left, c.bounds.Top, c.bounds.Width(), c.bounds.Height()));
        children.back()->SetAnchors(c.anchors);
    }
    // The first child keeps 760 - 652 = 108 to the right edge. In a root 120 wide that edge would
    // fall at 12, left of the child's own left of 72, so its width runs out. Margins recomputed
    // from the clipped bounds would be wrong at the last size, which equals the first.
    for (TRect size : {TRect{0, 0, 120, 60}, TRect{0, 0, 30, 20}, TRect{0, 0, 900, 500}, TRect{0, 0, 760, 420}})
        w.Root.SetBounds(size.Left, size.Top, size.Right, size.Bottom);
    for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->BoundsRect(), cases[i].bounds) << i;

    // Placed anew, a child keeps the distances it has then.
    children[0]->SetWidth(500);
    w.Root.SetBounds(0, 0, 800, 420);
    EXPECT_EQ(children[0]->BoundsRect(), (TRect{72, 8, 612, 29}));
}

TEST(Controls, ConstraintsBoundTheSizeHoweverItIsSet) {
    TWinControl control(nullptr);
    control.GetConstraints()->SetMinWidth(100);
    control.GetConstraints()->SetMaxWidth(300);
    control.GetConstraints()->SetMinHeight(50);
    const struct {
        int width, height;
        TRect expected;
    } cases[] = {
        {10, 10, {0, 0, 100, 50}}, {200, 80, {0, 0, 200, 80}}, {900, 900, {0, 0, 300, 900}}, {-5, -5, {0, 0, 100, 50}}};
    for (const auto& c : cases) {
        // A width of 900 is cut to 300 while a height of 900 stays, as no greatest height is set
        // yet. Negative sizes are raised to the least ones.
        control.SetBounds(0, 0, c.width, c.height);
        EXPECT_EQ(control.BoundsRect(), c.expected) << c.width << " x " << c.height;
    }
    // A tighter limit applies at once; a least size above the most wins.
    control.SetBounds(0, 0, 200, 900);
    control.GetConstraints()->SetMaxHeight(400);
    EXPECT_EQ(control.GetHeight(), 400);
    // The least width of 350 is now above the greatest of 300, and the control grows from 200 to
    // 350.
    control.GetConstraints()->SetMinWidth(350);
    EXPECT_EQ(control.GetWidth(), 350);
    control.GetConstraints()->SetMaxWidth(-1);
    EXPECT_EQ(control.GetConstraints()->GetMaxWidth(), 0) << "a negative limit is none";
}

TEST(Controls, FontsComeFromTheParentUntilSetOnTheControl) {
    Window w;
    w.Root.GetFont()->SetHeight(-13);
    auto* child = w.Add(alNone, 0, 0, 10, 10);
    EXPECT_TRUE(child->GetParentFont());
    EXPECT_EQ(child->GetFont()->GetHeight(), -13);
    w.Root.GetFont()->SetName("Default");
    EXPECT_EQ(child->GetFont()->GetName(), "Default");
    // Changing one property of the child's font detaches the whole font: the height of -13 it had
    // inherited stays when the parent's changes.
    child->GetFont()->SetColor(clNavy);
    EXPECT_FALSE(child->GetParentFont());
    w.Root.GetFont()->SetHeight(-20);
    EXPECT_EQ(child->GetFont()->GetHeight(), -13);
}

TEST(Controls, ShortcutTexts) {
    struct Case {
        TShortCut Key;
        const char* Text;
    } cases[] = {
        {ShortCut('I', TShiftState{ssCtrl}), "Ctrl+I"},
        {ShortCut(VK_ESCAPE, {}), "Esc"},
        {ShortCut(VK_F1 + 4, TShiftState{ssShift}), "Shift+F5"},
        {ShortCut(VK_DOWN, TShiftState{ssCtrl, ssAlt}), "Ctrl+Alt+Down"},
    };
    // Each pair is checked both ways, so text and key must convert into each other without loss.
    for (const Case& c : cases) {
        EXPECT_EQ(ShortCutToText(c.Key), c.Text);
        EXPECT_EQ(TextToShortCut(c.Text), c.Key) << c.Text;
    }
    // Text that is not exactly a known key gives 0 and not a near match: F05 is not read as F5,
    // and modifiers without a key are nothing.
    for (const char* text : {"Hyper+Q", "F1x", "F 5", "F05", "F0", "F13", "Ctrl+"})
        EXPECT_EQ(TextToShortCut(text), 0) << text;
    EXPECT_EQ(ShortCutToText(TShortCut(0)), "");
}

TEST(Controls, HintsSplitAtTheBar) {
    EXPECT_EQ(GetShortHint("Integers|Show/hide integer properties"), "Integers");
    // The long hint is everything after the bar, leading blank included. Without a bar, both hints
    // are the whole text.
    EXPECT_EQ(GetLongHint("Class hierarchy| View the class inharitance"), " View the class inharitance");
    EXPECT_EQ(GetShortHint("Close"), "Close");
    EXPECT_EQ(GetLongHint("Close"), "Close");
}

TEST(Controls, ParentingRulesAndDestruction) {
    auto* outer = new TWinControl(nullptr);
    auto* inner = new TWinControl(nullptr);
    inner->SetParent(outer);
    // Parenting a control to its own child would close a loop, so it throws. The count of 1 below
    // shows that the tree is unchanged.
    EXPECT_THROW(outer->SetParent(inner), EInvalidOperation);
    auto* owned = new TControl(nullptr);
    owned->SetParent(inner);
    EXPECT_EQ(outer->GetControlCount(), 1);
    delete outer;  // takes its children with it
}
