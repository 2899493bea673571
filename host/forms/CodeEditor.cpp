#include "host/forms/CodeEditor.h"

RTL_PUBLISHED(TCodeEditor) {
    p.Field("EditorStatusBar", &TCodeEditor::EditorStatusBar);
    p.Field("SourceMemo", &TCodeEditor::SourceMemo);
}

TCodeEditor::TCodeEditor(TComponent* owner) : TForm(owner) { ReadFormResource(); }
