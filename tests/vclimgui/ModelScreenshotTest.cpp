// Screenshots for people to look at, next to the test binary: the sample
// form as it opens, with a drop-down of its menu bar open, with the tree's
// popup menu open and with a message box over it; and the other controls.
#include "tests/vclimgui/ModelDesktop.h"
#include "tests/vclimgui/RendererControls.h"
#include "vcl/Dialogs.h"

namespace vclimgui::testing {
namespace {

int centreX(const TRect& r) { return (r.Left + r.Right) / 2; }
int centreY(const TRect& r) { return (r.Top + r.Bottom) / 2; }

TEST_F(ModelDesktop, ScreenshotsOfTheSampleForm) {
    form->TreeView1->SetSelected(form->PlainNode);
    form->ListView1->SetSelected(form->ReferenceRow);
    form->SetActiveControl(form->TreeView1);
    pump();
    shot("sample_form");

    const TRect view = renderer->DrawnRect(*form->View1);
    click(centreX(view), centreY(view));
    pump();
    const TRect sort = renderer->DrawnRect(*form->Sort1);
    move(centreX(sort), centreY(sort));
    pump();
    shot("sample_menu");
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE);
    pump();

    const TRect node = renderer->DrawnRect(*form->ReferenceNode);
    click(node.Left + 60, centreY(node), SDL_BUTTON_RIGHT);
    pump();
    renderer->RenderFrame();
    const TRect expand = renderer->DrawnRect(*form->Expand1);
    move(centreX(expand), centreY(expand));
    pump();
    shot("sample_popup");
    key(SDLK_ESCAPE);
    pump();

    TMessageForm* box =
        CreateMessageDialog("Delete the selected component?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo});
    box->Show();
    pump();
    shot("sample_message_box");
    delete box;
}

TEST_F(ModelDesktop, ScreenshotOfTheOtherControls) {
    TRendererControls controls(Application);
    controls.Show();
    controls.SetActiveControl(controls.NameEdit);
    controls.NameEdit->SetCaretPos({0, 4});
    pump();
    shot("controls_form");
}

}  // namespace
}  // namespace vclimgui::testing
