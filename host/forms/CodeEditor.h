// The code editor, showing the unit of the form being designed. Its status
// line shows where the caret is, "line: column", as it moves and as text
// is typed.
#pragma once

#include "vcl/Forms.h"
#include "vcl/StatusBar.h"
#include "vcl/StdCtrls.h"

class TCodeEditor : public TForm {
    RTL_CLASS(TCodeEditor, TForm)
public:
    explicit TCodeEditor(TComponent* owner);
    ~TCodeEditor() override;

    TStatusBar* EditorStatusBar = nullptr;
    TMemo* SourceMemo = nullptr;

protected:
    // A timer of the IDE may free the memo or the status line (--free-after):
    // their fields are forgotten then.
    void Notification(TComponent* component, TOperation operation) override;

private:
    // Run when the loop is idle, after whatever moved the caret; nothing
    // once the memo or the status line is gone.
    void ShowCaretPos();
    TListenerHandle FIdleListener;
};
