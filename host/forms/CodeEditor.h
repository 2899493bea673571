// The code editor, showing the unit of the form being designed.
#pragma once

#include "Forms.h"
#include "StatusBar.h"
#include "StdCtrls.h"

class TCodeEditor : public TForm {
    RTL_CLASS(TCodeEditor, TForm)
public:
    explicit TCodeEditor(TComponent* owner);

    TStatusBar* EditorStatusBar = nullptr;
    TMemo* SourceMemo = nullptr;
};
