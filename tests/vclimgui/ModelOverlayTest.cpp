// The model's overlay on the desktop, and the pointer's input while the
// model's input capture has it.
#include "tests/vclimgui/ModelDesktop.h"
#include "tests/vclimgui/RenderHarness.h"
#include "vcl/Overlay.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/ModelTypes.h"

namespace vclimgui::testing {
namespace {

using TKind = TInputMessage::TKind;

// The colour of the outer ring of the one outline there is.
Rgba outerColour() { return px(modelColor(OverlayOutlines().at(0).Outer)); }

// Counts colours in thin strips of the captured frame. The cover takes up the corner where the
// strips start, so full counts mean the outline is painted above it.
TEST_F(ModelDesktop, APointerOutlineIsDrawnOverEveryFormWithItsLabel) {
    TForm cover(Application);
    cover.SetBounds(0, 0, 200, 150);  // over the tree's top left corner
    cover.Show();
    TControlOutline outline(osPointer);
    outline.SetControl(form->TreeView1);
    const Rect tree = screenRect(*form->TreeView1);
    const Image image = shot("overlay_pointer");
    // Read while the outline still has its control, since outerColour takes the first entry of the
    // outline list; the value is kept for the last check, after the outline is gone.
    const Rgba red = outerColour();
    // Two red lines along the top edge, over the cover too, then a white one.
    EXPECT_EQ(countPixels(image, {tree.left, tree.top, tree.right, tree.top + 2}, red), 2 * tree.width());
    // The red lines run down the sides too, which shortens the white one by two pixels at each
    // end: a tree 200 wide gives 196.
    EXPECT_EQ(countPixels(image, {tree.left + 2, tree.top + 2, tree.right - 2, tree.top + 3}, px(rgb(255, 255, 255))),
              tree.width() - 4);
    const Rect below{tree.left, tree.bottom, tree.left + 150, tree.bottom + 20};
    EXPECT_GT(countPixels(image, below, px(palette::infoBackground)), 500) << "the label";

    outline.SetControl(nullptr);
    EXPECT_EQ(countPixels(shot("overlay_none"), {tree.left, tree.top, tree.right, tree.top + 2}, red), 0);
}

TEST_F(ModelDesktop, ASelectionOutlineLiesUnderTheFormsAboveItsOwn) {
    TControlOutline outline(osSelection);
    outline.SetControl(form->ListView1);
    const Rect list = screenRect(*form->ListView1);
    const Rgba blue = outerColour();
    const Rect top{list.left, list.top, list.right, list.top + 1};
    EXPECT_EQ(countPixels(shot("overlay_selection"), top, blue), list.width());
    TForm cover(Application);
    // Starts at the list's left edge and reaches 50 pixels below its top, so it hides the first
    // 100 pixels of the blue line.
    cover.SetBounds(list.left, 0, 100, list.top + 50);
    cover.Show();
    EXPECT_EQ(countPixels(shot("overlay_selection_covered"), top, blue), list.width() - 100);
}

// Takes every message while it has the pointer, keeps the kinds it saw.
struct TGrabbingCapture : TInputCapture {
    bool CapturesPointer(TShiftState) const override { return true; }
    bool TakeInput(const TInputMessage& message) override {
        // A hover without a target leaves the last one found in place. Hovers stay out of Taken,
        // so its size doesn't depend on how many are reported.
        if (message.Kind == TKind::imHover && message.Target) Hovered = message.Target;
        if (message.Kind != TKind::imHover) Taken.push_back(message);
        return true;
    }
    TComponent* Hovered = nullptr;
    std::vector<TInputMessage> Taken;
};

TEST_F(ModelDesktop, ACapturedPointerOnlyHoversAndClicksWhereverItIs) {
    pump();
    TForm modal(Application);
    modal.SetBounds(520, 380, 200, 120);
    TGrabbingCapture capture;
    TInputCapture* before = Application->SetInputCapture(&capture);
    const TRect row = renderer->DrawnRect(*form->ReferenceNode);
    const Rect splitter = screenRect(*form->Splitter1);
    renderer->Stepping = true;
    // The steps run while ShowModal below blocks, and use this test's locals by reference. The
    // hover is checked one step after the move, which gives the move time to be handled.
    renderer->Steps = {[&] { move(row.Left + 100, (row.Top + row.Bottom) / 2); },
                       [&] {
                           EXPECT_EQ(capture.Hovered, form->TreeView1) << "on the form below the modal one";
                           click(row.Left + 100, (row.Top + row.Bottom) / 2);
                           // This drag would move the splitter if the press got through to it;
                           // under the capture it counts as one click.
                           press(splitter.left + 1, splitter.top + 50);
                           move(splitter.left + 60, splitter.top + 50);
                           release(splitter.left + 60, splitter.top + 50, SDL_BUTTON_LEFT);
                           click(row.Left + 100, (row.Top + row.Bottom) / 2, SDL_BUTTON_RIGHT);
                       },
                       [&] { Application->SetInputCapture(before); }};
    EXPECT_EQ(modal.ShowModal(), mrCancel);
    renderer->Stepping = false;
    Application->SetInputSource(renderer);
    // Put back before the ASSERT, which leaves the test at once on failure, because capture is a
    // local. The three messages are the left click, the drag and the right click.
    Application->SetInputCapture(before);
    ASSERT_EQ(capture.Taken.size(), 3u);
    EXPECT_EQ(capture.Taken[0].Kind, TKind::imClick);  // no node selected
    EXPECT_EQ(capture.Taken[0].Target, form->TreeView1);
    EXPECT_EQ(capture.Taken[1].Kind, TKind::imClick);  // released on the list, no splitter dragged
    EXPECT_EQ(capture.Taken[1].Target, form->ListView1);
    EXPECT_EQ(capture.Taken[2].Kind, TKind::imRightClick);
    EXPECT_EQ(form->TreeView1->GetSelected(), nullptr);
    EXPECT_EQ(screenRect(*form->Splitter1), splitter);
}

}  // namespace
}  // namespace vclimgui::testing
