// The code editor, showing the unit of the form being designed.
#pragma once

#include "vcl/Forms.h"
#include "vcl/StatusBar.h"
#include "vcl/StdCtrls.h"

class TCodeEditor : public TForm {
    RTL_CLASS(TCodeEditor, TForm)
public:
    explicit TCodeEditor(TComponent* owner);

    TStatusBar* EditorStatusBar = nullptr;
    TMemo* SourceMemo = nullptr;
};
