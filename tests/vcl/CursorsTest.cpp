// The cursor the model decides for a point: each kind of control's own,
// the frame's sizing cursors, the size grip's, and Screen->Cursor over all
// of them while it is set.
#include <gtest/gtest.h>

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StatusBar.h"
#include "vcl/StdCtrls.h"

namespace {

// A sizeable form 300 by 200 at (100, 50), with no menu: a 4-pixel frame,
// the 19-pixel caption above the client area.
struct CursorForm : ::testing::Test {
    TForm Form{nullptr};
    CursorForm() { Form.SetBounds(100, 50, 300, 200); }
    // A point given from the form's outer top left corner, in its client coordinates.
    TCursor At(int x, int y) const { return Form.CursorAt(x - 4, y - 4 - 19); }
};

TEST_F(CursorForm, AFramesEdgesAndCornersShowTheSizingCursors) {
    // X and Y run from the form's outer corner, so 0 to 299 across and 0 to 199 down are inside;
    // -1 and 300 fall just outside. Corners reach along the edges: 10 pixels from the left is
    // still a corner, 20 is plain edge. A point in the caption, such as (150, 10), does not size.
    struct Case {
        int X, Y;
        TCursor Cursor;
    } cases[] = {
        {1, 100, crSizeWE},    {298, 100, crSizeWE},   {150, 1, crSizeNS},    {150, 198, crSizeNS},
        {1, 1, crSizeNWSE},    {298, 198, crSizeNWSE}, {298, 1, crSizeNESW},  {1, 198, crSizeNESW},
        {10, 1, crSizeNWSE},   {1, 190, crSizeNESW},   {20, 1, crSizeNS},     {150, 10, crDefault},
        {150, 100, crDefault}, {-1, 100, crDefault},   {300, 100, crDefault},
    };
    for (const Case& c : cases) EXPECT_EQ(At(c.X, c.Y), c.Cursor) << c.X << ", " << c.Y;
    // This call takes client coordinates, so the frame's pixel 1 is written as -4 + 1 = -3.
    EXPECT_EQ(Form.FrameEdgesAt(-4 + 1, 100), feLeft);
    Form.SetBorderStyle(bsSingle);
    EXPECT_EQ(At(1, 100), crDefault) << "a fixed frame does not size";
    EXPECT_EQ(Form.FrameEdgesAt(-4 + 1, 100), 0);
}

// Dragging the frame moves the edges held and no others; the form keeps to
// its constraints and to what a drag leaves of it (120 across, the caption
// and 8 pixels of client area down), whichever edge is held.
TEST_F(CursorForm, DraggingTheFrameKeepsTheEdgesNotHeldAndTheLimits) {
    const TRect start = Form.BoundsRect();  // 100, 50 to 400, 250
    Form.GetConstraints()->SetMinWidth(200);
    Form.GetConstraints()->SetMaxHeight(260);
    const struct {
        int Edges, Dx, Dy;
        TRect Bounds;
    } cases[] = {
        {feRight | feBottom, 40, 30, {100, 50, 440, 280}},
        {feRight | feBottom, -250, -190, {100, 50, 300, 85}},
        {feLeft | feTop, 250, 190, {200, 215, 400, 250}},
        {feLeft, -50, 99, {50, 50, 400, 250}},
        {feTop, 0, -200, {100, -10, 400, 250}},
        {feBottom, 0, 500, {100, 50, 400, 310}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Form.DraggedBounds(start, c.Edges, c.Dx, c.Dy), c.Bounds) << c.Edges << ": " << c.Dx << ", " << c.Dy;
    // Without constraints, what a drag leaves.
    Form.GetConstraints()->SetMinWidth(0);
    EXPECT_EQ(Form.DraggedBounds(start, feLeft, 1000, 0), (TRect{280, 50, 400, 250}));
}

TEST_F(CursorForm, EachKindOfControlShowsItsOwnCursorAndScreenCursorOverridesThemAll) {
    auto* edit = new TEdit(&Form);
    edit->SetParent(&Form);
    edit->SetBounds(10, 10, 100, 21);
    edit->SetTextRect({3, 2, 97, 19});
    auto* splitter = new TSplitter(&Form);
    splitter->SetParent(&Form);
    auto* bar = new TStatusBar(&Form);
    bar->SetParent(&Form);
    struct Case {
        const char* Name;
        const TControl* Control;
        int X, Y;
        TCursor Cursor;
    } cases[] = {
        {"edit's text", edit, 50, 10, crIBeam},
        {"edit's border", edit, 1, 10, crDefault},
        {"splitter", splitter, 1, 10, crHSplit},
        {"size grip", bar, bar->GetWidth() - 2, 17, crSizeNWSE},
        {"bar outside the grip", bar, bar->GetWidth() - 20, 17, crDefault},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Control->CursorAt(c.X, c.Y), c.Cursor) << c.Name;
    EXPECT_EQ(bar->SizeGripRect(), (TRect{bar->GetWidth() - 12, 7, bar->GetWidth(), 19}));
    splitter->SetAlign(alTop);
    EXPECT_EQ(splitter->CursorAt(1, 1), crVSplit);
    edit->SetCursor(crHandPoint);
    EXPECT_EQ(edit->CursorAt(50, 10), crHandPoint) << "a Cursor of its own wins";

    EXPECT_EQ(Screen->CursorOver(splitter, {1, 1}), crVSplit);
    EXPECT_EQ(Screen->CursorOver(nullptr, {}), crDefault);
    int told = 0;
    TListenerHandle listener = AddCursorListener([&] { ++told; });
    {
        const TScreenCursor busy(crHourGlass);
        EXPECT_EQ(told, 1) << "told at once";
        EXPECT_EQ(Screen->CursorOver(splitter, {1, 1}), crHourGlass);
        EXPECT_EQ(Screen->CursorOver(nullptr, {}), crHourGlass);
        const TScreenCursor same(crHourGlass);
        EXPECT_EQ(told, 1) << "no change, nothing told";
    }
    EXPECT_EQ(Screen->GetCursor(), crDefault);
    EXPECT_EQ(told, 2);
    listener.Reset();
    bar->SetSizeGrip(false);
    EXPECT_EQ(bar->SizeGripRect(), TRect{});
}

TEST(Cursors, NamedAsAFormResourceNamesThem) {
    EXPECT_EQ(CursorToString(crIBeam), "crIBeam");
    EXPECT_EQ(CursorToString(crSizeNWSE), "crSizeNWSE");
    EXPECT_EQ(CursorToString(crHourGlass), "crHourGlass");
    EXPECT_EQ(CursorToString(crDefault), "crDefault");
    // A value without a name is written as its number.
    EXPECT_EQ(CursorToString(TCursor(7)), "7");
}

}  // namespace
