#include "host/forms/CodeEditor.h"

RTL_PUBLISHED(TCodeEditor) { RTL_FIELDS(EditorStatusBar, SourceMemo); }

TCodeEditor::TCodeEditor(TComponent* owner) : TForm(owner) { ReadFormResource(); }
