// Pixels of the sample form where the model says how they look: the
// custom-draw handler's navy, the selection's colours (a navy row's
// selection readable), a checked tool button pressed in, the rows of a
// million-node tree at its end.
#include <algorithm>
#include <map>

#include "tests/vclimgui/ModelDesktop.h"
#include "tests/vclimgui/RenderHarness.h"
#include "vclimgui/Contrast.h"
#include "vclimgui/ModelTypes.h"

namespace vclimgui::testing {
namespace {

// Rectangle of an item in the frame drawn last, turned into the tests' own Rect. The million-node
// test counts on its being empty for a row that has scrolled out of view.
Rect drawn(const TDesktopRenderer& renderer, const TPersistent& item) { return modelRect(renderer.DrawnRect(item)); }

const Rgba navy = px(modelColor(clNavy));

// Counts the pixels of each colour and returns the one with most, which in a row of text is its
// background. The rectangle must hold at least one pixel, since an empty map has no largest
// element to read. Between equal counts the smaller key wins, as the map is ordered.
Rgba mostCommonColour(const Image& image, const Rect& r) {
    std::map<std::uint32_t, int> counts;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const Rgba c = image.pixel(x, y);
            // The key packs the colour as 0xRRGGBB and leaves alpha out: red 0x0A, green 0x24 and
            // blue 0x6A become 0x0A246A.
            ++counts[static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b];
        }
    const auto top = std::ranges::max_element(counts, {}, &std::pair<const std::uint32_t, int>::second);
    // The casts keep the low eight bits after each shift: 0x0A246A >> 8 is 0x0A24, of which 0x24
    // is the green. Alpha is set to opaque.
    return {static_cast<std::uint8_t>(top->first >> 16), static_cast<std::uint8_t>(top->first >> 8),
            static_cast<std::uint8_t>(top->first), 0xFF};
}

TEST_F(ModelDesktop, CustomDrawMarksReferencesNavyAndNothingElse) {
    form->SetActiveControl(form->TreeView1);
    const Image image = shot("render_custom_draw");
    // More than 20 pixels of exact navy show text in that colour without tying the test to the
    // shape of its glyphs.
    EXPECT_GT(countPixels(image, drawn(*renderer, *form->ReferenceNode), navy), 20);
    EXPECT_EQ(countPixels(image, drawn(*renderer, *form->PlainNode), navy), 0);
    EXPECT_GT(countPixels(image, drawn(*renderer, *form->ReferenceRow), navy), 20);
    EXPECT_EQ(countPixels(image, drawn(*renderer, *form->PlainRow), navy), 0);
}

// The handler sets navy for this node whether selected or not, so finding no navy at all shows
// that a selected tree row ignores the handler's colour.
TEST_F(ModelDesktop, SelectedNodeKeepsTheSelectionColoursWhateverTheHandlerChose) {
    form->SetActiveControl(form->TreeView1);
    form->TreeView1->SetSelected(form->ReferenceNode);
    const Image image = shot("render_selected_node");
    const Rect node = drawn(*renderer, *form->ReferenceNode);
    // Asks for at least eight pixel rows' worth of highlight: a row 200 wide needs more than 1600
    // such pixels.
    EXPECT_GT(countPixels(image, node, px(palette::highlight)), node.width() * 8) << "the whole row is highlighted";
    EXPECT_GT(countPixels(image, node, px(palette::highlightText)), 20);
    EXPECT_EQ(countPixels(image, node, navy), 0);
}

// Unlike the tree, the list keeps the handler's navy on a selected row. Navy on the normal
// highlight has a contrast below 2, so the row's background has to be another colour.
TEST_F(ModelDesktop, SelectedReferenceRowKeepsTheHandlersNavyOnABackgroundItReadsOn) {
    form->SetActiveControl(form->ListView1);
    form->ListView1->SetSelected(form->ReferenceRow);
    const Image image = shot("render_selected_row");
    const Rect row = drawn(*renderer, *form->ReferenceRow);
    EXPECT_GT(countPixels(image, row, navy), 20) << "the handler's colour, selected or not";
    const Rgba background = mostCommonColour(image, row);
    // Without this check an unselected look would pass too, as navy also reads well on the plain
    // window colour.
    EXPECT_NE(background, px(palette::window)) << "the selection shows";
    EXPECT_GE(contrastRatio(modelColor(clNavy), IM_COL32(background.r, background.g, background.b, 255)),
              readableContrast);
}

// The handler leaves rows without data alone, so here the usual pair of selection colours applies.
TEST_F(ModelDesktop, SelectedPlainRowHasTheHighlightAndItsText) {
    form->SetActiveControl(form->ListView1);
    form->ListView1->SetSelected(form->PlainRow);
    const Image image = shot("render_selected_plain_row");
    const Rect row = drawn(*renderer, *form->PlainRow);
    EXPECT_EQ(mostCommonColour(image, row), px(palette::highlight));
    EXPECT_GT(countPixels(image, row, px(palette::highlightText)), 20);
}

TEST_F(ModelDesktop, AFailingCustomDrawHandlerIsReportedOnceAndTheRowsStillDraw) {
    Application->OnException = TExceptionEvent(form, &TRendererSample::RecordException);
    form->FailDrawing = true;
    pump();
    // A second round gives the handler another chance to fail; the log is compared whole, so a
    // second report would show.
    pump();
    // The event is bound to this form, so it is taken off the global Application again.
    Application->OnException = TExceptionEvent();
    EXPECT_EQ(form->Log, (std::vector<std::string>{"Exception drawing failed"}));
    const Rect row = drawn(*renderer, *form->PlainNode);
    ASSERT_FALSE(row.empty());
    EXPECT_GT(countPixels(shot("render_failing_handler"), row, px(palette::windowText)), 20)
        << "in the default colours";
}

TEST_F(ModelDesktop, ToolButtonOfACheckedActionIsDrawnPressedIn) {
    const Rect checked = screenRect(*form->CheckedButton);
    const Rect plain = screenRect(*form->RefreshButton);
    Image image = shot("render_tool_buttons");
    // Shadow at the top left and highlight at the bottom right make the button look sunken. Right
    // and bottom lie just outside the rectangle, hence the - 1 for its last pixel.
    EXPECT_EQ(image.pixel(checked.left, checked.top), px(palette::buttonShadow));
    EXPECT_EQ(image.pixel(checked.right - 1, checked.bottom - 1), px(palette::buttonHighlight));
    // The face is dithered with white.
    EXPECT_GT(countPixels(image, checked.inflated(-1), px(palette::buttonHighlight)), 60);
    EXPECT_EQ(image.pixel(plain.left, plain.top), px(palette::buttonFace));

    // Only the action is changed, so the button has to follow it. The rectangles taken before
    // still serve for the second image.
    form->IntegerAction->SetChecked(false);
    image = shot("render_tool_buttons_unchecked");
    EXPECT_EQ(image.pixel(checked.left, checked.top), px(palette::buttonFace));
    // Shrinking by one pixel leaves the edge out of the count, so only the dither of the face
    // could add highlight here.
    EXPECT_EQ(countPixels(image, checked.inflated(-1), px(palette::buttonHighlight)), 0);
}

TEST_F(ModelDesktop, MillionNodeTreeScrollsToItsLastRowAndShowsTheRowsThere) {
    form->TreeView1->SetWidth(300);  // every row fits beside the bar: no bar across
    TTreeNodes& nodes = *form->TreeView1->GetItems();
    nodes.BeginUpdate();
    // Added after the sample's own top-level nodes, so once all is expanded its last child is the
    // last row of the tree.
    TTreeNode* root = nodes.AddChild(nullptr, "Many");
    TTreeNode* last = nullptr;
    for (int i = 0; i < 1'000'000; ++i) last = nodes.AddChild(root, "Node");
    nodes.EndUpdate();
    form->TreeView1->FullExpand();
    form->SetActiveControl(form->TreeView1);
    // Starting from the first node makes End cross the whole tree.
    form->TreeView1->SetSelected(nodes.GetFirstNode());
    pump();

    key(SDLK_END);
    pump();
    renderer->RenderFrame();
    ASSERT_EQ(form->TreeView1->GetSelected(), last);
    const Rect tree = screenRect(*form->TreeView1);
    const Rect lastRow = drawn(*renderer, *last);
    ASSERT_FALSE(lastRow.empty());
    EXPECT_LE(lastRow.bottom, tree.bottom - 2);
    // With a tree bottom of 400 and rows 16 high, the two bounds allow 383 to 398: the row is
    // wholly in view, with less than one row of space under it.
    EXPECT_GT(lastRow.bottom, tree.bottom - 2 - lastRow.height()) << "the last row sits at the bottom";
    EXPECT_TRUE(drawn(*renderer, *nodes.GetFirstNode()).empty());
    // Rows count from 0, so count - 2 is the one before the last. Its bottom must equal the last
    // row's top, with no gap or overlap.
    TTreeNode* above = form->TreeView1->VisibleRow(form->TreeView1->VisibleRowCount() - 2);
    EXPECT_EQ(drawn(*renderer, *above).bottom, lastRow.top);
    const Image image = shot("render_million_nodes");
    EXPECT_GT(countPixels(image, lastRow, px(palette::highlight)), lastRow.width() * 8);
}

}  // namespace
}  // namespace vclimgui::testing
