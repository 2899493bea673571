/*
 * Shows the memo's caret position in the status line, worked out anew whenever the loop is idle
 * instead of on each key or click.
 */
#include "host/forms/CodeEditor.h"

#include "rtl/SysUtils.h"
#include "vcl/EditLayout.h"

RTL_PUBLISHED(TCodeEditor) { RTL_FIELDS(EditorStatusBar, SourceMemo); }

TCodeEditor::TCodeEditor(TComponent* owner) : TForm(owner) {
    ReadFormResource();
    FIdleListener = AddIdleListener([this] { ShowCaretPos(); });
}

TCodeEditor::~TCodeEditor() = default;

void TCodeEditor::Notification(TComponent* component, TOperation operation) {
    TForm::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == SourceMemo) SourceMemo = nullptr;
    if (component == EditorStatusBar) EditorStatusBar = nullptr;
}

// Both counted from 1, the column in characters.
void TCodeEditor::ShowCaretPos() {
    if (!SourceMemo || !EditorStatusBar) return;
    const TCaretPos caret = SourceMemo->GetCaretPos();
    // A caret line past the last line reads as empty text, which gives column 1.
    const AnsiString line =
        caret.Line < SourceMemo->GetLines()->GetCount() ? SourceMemo->GetLines()->Get(caret.Line) : AnsiString();
    const int column = CharacterCount(line.str().substr(0, static_cast<std::size_t>(caret.Column)));
    EditorStatusBar->SetSimpleText(Format("%d: %d      Insert", caret.Line + 1, column + 1));
}
