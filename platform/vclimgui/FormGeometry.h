// Where the parts of a form's frame lie on the desktop, as the model counts
// them (TCustomForm::FrameWidth, CaptionBarHeight, MenuBarHeight): drawing
// and hit-testing share them.
#pragma once

#include "vcl/Forms.h"
#include "vclimgui/Rect.h"

namespace vclimgui {

struct FormParts {
    Rect outer;
    int frame = 0;
    Rect titleBar;  // each empty when the form has none
    Rect closeBox;
    Rect icon;
    Rect menuBar;
    Rect client;
};

FormParts formParts(const TCustomForm& form);

bool hasMenuBar(const TCustomForm& form);

}  // namespace vclimgui
