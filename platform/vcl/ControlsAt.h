// What lies under a point of the desktop, as the model sees it: the control
// a pointer there is over, whatever takes input at the moment (disabled
// controls and forms below a modal one count too), for tools that point at
// controls and for the renderer's own hit test.
#pragma once

#include <vector>

#include "vcl/Controls.h"

// The deepest visible control below `parent` at a desktop point inside
// `parent` (later children lie on top), or `parent` itself.
TControl* ControlAt(TWinControl& parent, TPoint point);

// The deepest visible control at a desktop point of the topmost visible form
// that holds the point: the form itself on its frame, title bar or menu bar;
// null where no form is.
TControl* ControlAtPoint(TPoint point);

// That control, then each of its parents up to its form; empty where no
// form is.
std::vector<TControl*> ControlsAtPoint(TPoint point);
