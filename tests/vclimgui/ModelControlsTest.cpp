// The common controls as the mouse finds them on the desktop: report
// columns sized by their dividers, views scrolled across, texts cut off
// shown whole in a tool tip, the size grip, and the cursor the model
// decides at each point.
#include "tests/vclimgui/ModelDesktop.h"
#include "tests/vclimgui/RenderHarness.h"
#include "tests/vclimgui/RendererControls.h"
#include "vclimgui/ModelTypes.h"
#include "vclimgui/VirtualScrollView.h"

namespace vclimgui::testing {
namespace {

int centreY(const TRect& r) { return (r.Top + r.Bottom) / 2; }

// The report's header as the sample's list draws it.
struct Header {
    Rect area;
    int divider(const TCustomListView& list, int column) const {
        int right = area.left;
        for (int i = 0; i <= column; ++i) right += list.GetColumns()->GetItem(i)->GetWidth();
        return right;
    }
    int middle() const { return (area.top + area.bottom) / 2; }
};

class ModelControls : public ModelDesktop {
protected:
    void SetUp() override {
        ModelDesktop::SetUp();
        pump();
    }
    TListColumn& column(int index) const { return *form->ListView1->GetColumns()->GetItem(index); }
    Header header() const {
        const Rect inside = screenRect(*form->ListView1).inflated(-2);
        return {{inside.left, inside.top, inside.right, inside.top + form->ListView1->GetHeaderHeight()}};
    }
    // The list's bar across, pressed at x on its thumb and dragged past the
    // list's right end, then a frame.
    void dragThumbToTheEnd(int x) {
        const Rect inside = screenRect(*form->ListView1).inflated(-2);
        const int across = inside.bottom - 8;  // the bar across, 16 high
        press(x, across);
        pump();
        move(inside.right + 200, across);
        pump();
        release(inside.right + 200, across);
        pump();
        renderer->RenderFrame();
    }
    // The pointer moved there and the loop told.
    TCursor cursorAt(int x, int y) {
        move(x, y);
        pump();
        return Screen->PointerCursor();
    }
};

TEST_F(ModelControls, ADividerDraggedResizesItsColumnAndADoubleClickFitsIt) {
    const Header h = header();
    const int divider = h.divider(*form->ListView1, 0);
    TWinControl* focused = form->GetActiveControl();
    press(divider + 1, h.middle());
    move(divider + 31, h.middle() + 40);  // off the header: the divider still follows
    move(divider + 61, h.middle() + 40);
    release(divider + 61, h.middle() + 40);
    pump();
    EXPECT_EQ(column(0).GetWidth(), 130 + 60);
    EXPECT_EQ(form->GetActiveControl(), focused) << "resizing a column leaves the focus where it is";

    const int moved = h.divider(*form->ListView1, 0);
    click(moved, h.middle());
    click(moved, h.middle(), SDL_BUTTON_LEFT, 2);
    pump();
    EXPECT_EQ(column(0).GetWidth(), form->ListView1->FitColumnWidth(0, true));
    EXPECT_LT(column(0).GetWidth(), 130) << "the sample's names are short";

    press(h.divider(*form->ListView1, 2) - 2, h.middle());  // dragged past the column's left edge
    move(h.area.left - 50, h.middle());
    release(h.area.left - 50, h.middle());
    pump();
    EXPECT_EQ(column(2).GetWidth(), 0);
}

TEST_F(ModelControls, WideColumnsScrollAcrossAndTheHeaderWithThemStaysInsideTheList) {
    column(1).SetWidth(600);
    pump();
    renderer->RenderFrame();
    const Rect list = screenRect(*form->ListView1);
    const Rect inside = list.inflated(-2);
    const Rect row = modelRect(renderer->DrawnRect(*form->PlainRow));
    EXPECT_EQ(row.right, inside.right) << "no vertical bar: the rows run to the edge";
    const int across = inside.bottom - 8;  // the bar across, 16 high
    const Image image = shot("controls_wide_columns");
    // The edge beside the header is the list's own, as it is beside the rows.
    for (int y = inside.top; y < inside.top + form->ListView1->GetHeaderHeight(); ++y)
        for (int x = inside.right; x < list.right; ++x) EXPECT_EQ(image.pixel(x, y), image.pixel(x, y + 100));

    // A sideways wheel, the right arrow, then the thumb to the end.
    wheel(inside.left + 100, inside.top + 60, 0.0f, 2.0f);
    pump();
    renderer->RenderFrame();
    EXPECT_EQ(form->ListView1->GetScrollX(), 2 * VirtualScrollView::stepAcross);
    click(inside.right - 8, across);
    pump();
    renderer->RenderFrame();
    EXPECT_EQ(form->ListView1->GetScrollX(), 3 * VirtualScrollView::stepAcross);
    dragThumbToTheEnd(inside.left + 16 + 60);  // on the thumb, which is half the track long
    const int content = 130 + 600 + 90;
    EXPECT_EQ(form->ListView1->GetScrollX(), content - inside.width());
    // The model hears where the header's dividers went.
    const int typeRight = inside.left + content - form->ListView1->GetScrollX();
    EXPECT_EQ(form->ListView1->ColumnDividerAt(typeRight - list.left, 8), 2);
    shot("controls_wide_columns_scrolled");
}

// Asked by the model (new rows, say), the report shows its first column
// again, scrolled all the way to the left, once.
TEST_F(ModelControls, AReportScrolledAcrossGoesBackToTheLeftWhenAsked) {
    column(1).SetWidth(600);
    pump();
    renderer->RenderFrame();
    const Rect inside = screenRect(*form->ListView1).inflated(-2);
    wheel(inside.left + 100, inside.top + 60, 0.0f, 3.0f);
    pump();
    renderer->RenderFrame();
    ASSERT_EQ(form->ListView1->GetScrollX(), 3 * VirtualScrollView::stepAcross);
    form->ListView1->ScrollToLeft();
    renderer->RenderFrame();
    EXPECT_EQ(form->ListView1->GetScrollX(), 0);
    EXPECT_FALSE(form->ListView1->TakeScrollToLeft()) << "the renderer took the request";
}

// Dividers dragged two billion pixels away, further than the columns could
// sum to as ints: they stop at the widest, and scrolled to the end the
// header's last divider is drawn where the model finds it, on the pixel.
TEST_F(ModelControls, ColumnsDraggedFarStopAtTheWidestAndTheHeaderStaysInLine) {
    const Header h = header();
    const int typeLeftBefore = h.divider(*form->ListView1, 1);
    const std::vector<Rgba> edgeBefore = [&] {
        const Image image = shot("controls_columns_before_far");
        std::vector<Rgba> edge;
        for (int x = typeLeftBefore - 2; x < typeLeftBefore + 2; ++x) edge.push_back(image.pixel(x, h.middle()));
        return edge;
    }();
    constexpr int far = 2'000'000'000;
    for (int divided : {1, 0}) {
        const int divider = h.divider(*form->ListView1, divided);
        press(divider + 1, h.middle());
        move(far, h.middle());
        release(far, h.middle());
        pump();
        EXPECT_EQ(column(divided).GetWidth(), TListColumn::MaxWidth);
    }

    const Rect inside = screenRect(*form->ListView1).inflated(-2);
    dragThumbToTheEnd(inside.left + 16 + 2);  // on the thumb, at the track's left end
    const int content = 2 * TListColumn::MaxWidth + 90;
    ASSERT_EQ(form->ListView1->GetScrollX(), content - inside.width());
    const int typeLeft = inside.left + content - 90 - form->ListView1->GetScrollX();
    EXPECT_EQ(form->ListView1->ColumnDividerAt(typeLeft - screenRect(*form->ListView1).left, 8), 1);
    const Image image = shot("controls_columns_far");
    for (int x = typeLeft - 2; x < typeLeft + 2; ++x)
        EXPECT_EQ(image.pixel(x, h.middle()), edgeBefore[static_cast<std::size_t>(x - typeLeft + 2)]) << x;
}

TEST_F(ModelControls, ACutCellEndsInDotsAndShowsWholeInATipOverItsText) {
    column(1).SetWidth(24);  // "alLeft" no longer fits
    pump();
    const Rect row = modelRect(renderer->DrawnRect(*form->PlainRow));
    const Header h = header();
    const int valueLeft = h.divider(*form->ListView1, 0);
    const Rect cell{valueLeft, row.top, valueLeft + 24, row.bottom};
    move(cell.left + 10, centreY({row.left, row.top, row.right, row.bottom}));
    pump();
    const Rect tip{cell.left, row.top - 4, cell.left + 80, row.bottom + 4};
    EXPECT_EQ(countPixels(shot("controls_cut_cell"), tip, px(palette::infoBackground)), 0) << "before the pause";
    renderer->Clock += Application->GetHintPause();
    const Image image = shot("controls_cut_cell_tip");
    EXPECT_GT(countPixels(image, tip, px(palette::infoBackground)), 200);

    // A cell that fits offers nothing.
    move(row.left + 30, centreY({row.left, row.top, row.right, row.bottom}));
    pump();
    renderer->Clock += Application->GetHintPause();
    EXPECT_EQ(countPixels(shot("controls_whole_cell"), tip, px(palette::infoBackground)), 0);
}

// A cut text wider than the desktop shows whole in a tip of several lines,
// each on the desktop, rather than on one line cut at the desktop's edge.
TEST_F(ModelControls, ACutTextWiderThanTheDesktopShowsOnTheLinesItNeeds) {
    std::string path = "TApplication* IdeHost";
    for (int level = 1; level <= 60; ++level) path += " | TPanel* Level" + std::to_string(level);
    form->PlainRow->GetSubItems()->Put(0, AnsiString(path));
    column(1).SetWidth(24);
    pump();
    const Rect row = modelRect(renderer->DrawnRect(*form->PlainRow));
    const int valueLeft = header().divider(*form->ListView1, 0);
    move(valueLeft + 10, centreY({row.left, row.top, row.right, row.bottom}));
    pump();
    renderer->RenderFrame();  // the text is offered to the tip
    renderer->Clock += Application->GetHintPause();
    const Image image = shot("controls_cut_cell_tip_lines");
    // The tip's rows of pixels at the desktop's width: its lines.
    int tipRows = 0;
    for (int y = 0; y < image.height(); ++y)
        if (countPixels(image, {0, y, image.width(), y + 1}, px(palette::infoBackground)) > image.width() / 2)
            ++tipRows;
    EXPECT_GT(tipRows, 3 * row.height()) << "more than three lines";
    EXPECT_LT(tipRows, image.height());
}

TEST_F(ModelControls, ADeepNodeIsScrolledAcrossToAndItsCutTextShownInATip) {
    TTreeNodes& nodes = *form->TreeView1->GetItems();
    TTreeNode* deep = nullptr;
    for (int level = 0; level < 40; ++level) deep = nodes.AddChild(deep, "Level");
    form->SetActiveControl(form->TreeView1);
    form->TreeView1->SetSelected(deep);
    pump();
    renderer->RenderFrame();
    const Rect tree = screenRect(*form->TreeView1).inflated(-2);
    const Rect shown = modelRect(renderer->DrawnRect(*deep));
    ASSERT_FALSE(shown.empty());
    const Image image = shot("controls_deep_node");
    EXPECT_GT(countPixels(image, shown, px(palette::highlight)), 200) << "the selected node is scrolled across to";
    EXPECT_LE(shown.bottom, tree.bottom - 16) << "above the bar across";
    EXPECT_GT(shown.bottom, tree.bottom - 16 - shown.height()) << "at the bottom";

    // Scrolled to show the deep node, the text of a node nine levels up is
    // cut off on the left: resting on it shows it whole.
    TTreeNode* ancestor = deep;
    for (int level = 0; level < 9; ++level) ancestor = ancestor->GetParent();
    const Rect parent = modelRect(renderer->DrawnRect(*ancestor));
    move(tree.left + 3, centreY({parent.left, parent.top, parent.right, parent.bottom}));
    pump();
    renderer->RenderFrame();  // the text is offered to the tip
    renderer->Clock += Application->GetHintPause();
    const Rect tip{tree.left, parent.top - 4, tree.left + 40, parent.bottom + 4};
    EXPECT_GT(countPixels(shot("controls_deep_node_tip"), tip, px(palette::infoBackground)), 100);
    form->TreeView1->SetToolTips(false);
    EXPECT_EQ(countPixels(shot("controls_deep_node_no_tip"), tip, px(palette::infoBackground)), 0);
}

// The keys start at the first row of a focused list with nothing selected:
// a dotted focus rectangle marks it until a row is selected.
TEST_F(ModelControls, AFocusedListWithNothingSelectedMarksItsFirstRow) {
    TListView& list = *form->ListView1;
    list.SetSelected(nullptr);
    form->SetActiveControl(form->TreeView1);
    const Image unfocused = shot("controls_list_unfocused");
    const TRect first = renderer->DrawnRect(*list.GetItems()->GetItem(0));
    const Rect topEdge{first.Left, first.Top, first.Left + 60, first.Top + 1};
    const Rgba dots = px(palette::windowText);
    EXPECT_EQ(countPixels(unfocused, topEdge, dots), 0);
    form->SetActiveControl(&list);
    EXPECT_GT(countPixels(shot("controls_list_focus_on_first_row"), topEdge, dots), 20);
    list.SetSelected(list.GetItems()->GetItem(2));
    EXPECT_EQ(countPixels(shot("controls_list_row_selected"), topEdge, dots), 0) << "the selected row is marked";
}

TEST_F(ModelControls, TheSizeGripResizesItsFormLikeTheFramesCorner) {
    const TRect before = form->BoundsRect();
    const Rect bar = screenRect(*form->StatusBar1);
    EXPECT_EQ(cursorAt(bar.right - 3, bar.bottom - 3), crSizeNWSE);
    press(bar.right - 3, bar.bottom - 3);
    move(bar.right + 37, bar.bottom + 17);
    release(bar.right + 37, bar.bottom + 17);
    pump();
    EXPECT_EQ(form->GetWidth(), before.Width() + 40);
    EXPECT_EQ(form->GetHeight(), before.Height() + 20);
    EXPECT_EQ(form->GetLeft(), before.Left);
    form->SetBorderStyle(bsSingle);
    pump();
    EXPECT_EQ(cursorAt(bar.right + 37, bar.bottom + 17), crDefault) << "a fixed form's bar has no grip";
}

TEST_F(ModelControls, TheCursorIsTheModelsForThePointUnderThePointer) {
    const Rect splitter = screenRect(*form->Splitter1);
    const Header h = header();
    const TRect outer = form->BoundsRect();
    TRendererControls controls(Application);
    controls.Show();
    pump();
    const Rect edit = screenRect(*controls.NameEdit);
    EXPECT_EQ(cursorAt(edit.left + 5, edit.top + 5), crIBeam);
    controls.Hide();
    pump();
    struct Case {
        const char* Name;
        int X, Y;
        TCursor Cursor;
    } cases[] = {
        {"splitter", splitter.left + 1, splitter.top + 40, crHSplit},
        {"divider", h.divider(*form->ListView1, 1) - 2, h.middle(), crHSplit},
        {"header between dividers", h.divider(*form->ListView1, 1) - 40, h.middle(), crDefault},
        {"left edge", outer.Left + 1, outer.Top + 100, crSizeWE},
        {"bottom edge", outer.Left + 100, outer.Bottom - 1, crSizeNS},
        {"top left corner", outer.Left + 1, outer.Top + 1, crSizeNWSE},
        {"top right corner", outer.Right - 2, outer.Top + 3, crSizeNESW},
        {"title bar", outer.Left + 100, outer.Top + 10, crDefault},
        {"tree", splitter.left - 40, splitter.top + 40, crDefault},
    };
    for (const Case& c : cases) EXPECT_EQ(cursorAt(c.X, c.Y), c.Cursor) << c.Name;

    // Screen->Cursor wins wherever the pointer is, until it is put back.
    {
        const TScreenCursor busy(crHourGlass);
        EXPECT_EQ(cursorAt(splitter.left + 1, splitter.top + 40), crHourGlass);
        EXPECT_EQ(cursorAt(outer.Left + 1, outer.Top + 100), crHourGlass);
    }
    EXPECT_EQ(Screen->PointerCursor(), crSizeWE);

    // A drag keeps the splitter's cursor off the splitter.
    press(splitter.left + 1, splitter.top + 40);
    move(splitter.left + 60, splitter.top + 40);
    pump();
    EXPECT_EQ(Application->GetHintControl(), form->Splitter1);
    EXPECT_EQ(Screen->PointerCursor(), crHSplit);
    release(splitter.left + 60, splitter.top + 40);
    pump();
}

}  // namespace
}  // namespace vclimgui::testing
