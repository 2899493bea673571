/*
 * Implements the button, label, edit, memo, check box and list box. Most of the code is the
 * editing model shared by TEdit and TMemo: it sees the text as lines, read through LineAt and
 * LineCount and altered through ReplaceLine, InsertLines and DeleteLines. The caret and the anchor
 * are a line and a byte column each, and the text between them is the selection. An edit alters
 * the lines first, then places the caret, and calls Changed last, since that corrects the columns
 * against the new text and runs OnChange.
 */
#include "vcl/StdCtrls.h"

#include <algorithm>

#include "rtl/SysUtils.h"
#include "vcl/EditLayout.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"

// ---------------------------------------------------------------------------
// TButton

RTL_PUBLISHED(TButton) {
    p.Property("Cancel", &TButton::GetCancel, &TButton::SetCancel).Default(false);
    p.Property("Default", &TButton::GetDefault, &TButton::SetDefault).Default(false);
    p.Property("ModalResult", &TButton::GetModalResult, &TButton::SetModalResult).Default(0);
    // Matches the SetTabStop(true) in the constructor; the two must stay in step.
    p.Property("TabStop", &TButton::GetTabStop, &TButton::SetTabStop).Default(true);
}

TButton::TButton(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    SetColor(clBtnFace);
}

void TButton::SetDefault(bool isDefault) { FDefault = isDefault; }

void TButton::Click() {
    // The form gets its result before the inherited Click runs, so code run from there finds it
    // already set.
    if (FModalResult != mrNone)
        if (TCustomForm* form = GetParentForm()) form->SetModalResult(FModalResult);
    TWinControl::Click();
}

void TButton::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (key == VK_SPACE && shift.Empty()) {
        // A key set to 0 counts as used, so nothing further acts on it.
        key = 0;
        Click();
    }
}

// ---------------------------------------------------------------------------
// TLabel

RTL_PUBLISHED(TLabel) {
    p.Property("Alignment", &TLabel::GetAlignment, &TLabel::SetAlignment).Default(taLeftJustify);
    p.Property("AutoSize", &TLabel::GetAutoSize, &TLabel::SetAutoSize).Default(true);
    p.Property("FocusControl", &TLabel::GetFocusControl, &TLabel::SetFocusControl);
    p.Property("Layout", &TLabel::GetLayout, &TLabel::SetLayout).Default(tlTop);
    p.Property("ShowAccelChar", &TLabel::GetShowAccelChar, &TLabel::SetShowAccelChar).Default(true);
    p.Property("Transparent", &TLabel::GetTransparent, &TLabel::SetTransparent).Default(false);
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
}

AnsiString TLabel::DisplayText() const { return FShowAccelChar ? StripHotkey(GetCaption()) : GetCaption(); }

void TLabel::AdjustSize() {
    // While the form loads, the caption and font may still change; Loaded measures once they are
    // all there.
    if (!FAutoSize || IsLoading()) return;
    // Measures the text as displayed, so the mark of an accelerator takes no width when
    // ShowAccelChar is on.
    TSize size = MeasureTextLines(*GetFont(), DisplayText());
    SetBounds(GetLeft(), GetTop(), size.cx, size.cy);
}

void TLabel::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    AdjustSize();
}

void TLabel::SetShowAccelChar(bool show) {
    FShowAccelChar = show;
    AdjustSize();
}

void TLabel::SetCaption(const AnsiString& caption) {
    TGraphicControl::SetCaption(caption);
    AdjustSize();
}

void TLabel::ParentFontChanged() { AdjustSize(); }

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustSize();
}

// ---------------------------------------------------------------------------
// TCustomEdit

RTL_PUBLISHED(TCustomEdit) {
    p.Property("Cursor", &TCustomEdit::GetCursor, &TCustomEdit::SetCursor).Default(crIBeam);
    p.Property("MaxLength", &TCustomEdit::GetMaxLength, &TCustomEdit::SetMaxLength).Default(0);
    p.Property("ReadOnly", &TCustomEdit::GetReadOnly, &TCustomEdit::SetReadOnly).Default(false);
    p.Property("TabStop", &TCustomEdit::GetTabStop, &TCustomEdit::SetTabStop).Default(true);
    p.Property("OnChange", &TCustomEdit::OnChange, &TCustomEdit::OnChange);
}

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetCursor(crIBeam);
}

void TCustomEdit::InsertLines(int, const std::vector<AnsiString>&) {}
void TCustomEdit::DeleteLines(int, int) {}

void TCustomEdit::SetCaretPos(TCaretPos caret) { MoveCaret(caret, false); }

// Every caret movement by key or SetCaretPos comes through here, so callers may pass a line out of
// range: it is clamped to the text, and the column is moved to the start of a character. With
// extend the anchor stays and the selection grows or shrinks; without it the anchor joins the
// caret and the selection is gone.
void TCustomEdit::MoveCaret(TCaretPos caret, bool extend) {
    caret.Line = std::clamp(caret.Line, 0, std::max(LineCount() - 1, 0));
    caret.Column = CharacterStart(LineAt(caret.Line).str(), caret.Column);
    const TCaretPos before = FCaret;
    const TCaretPos anchorBefore = FAnchor;
    // Taken before the caret and anchor change, because a selection that disappears needs a
    // repaint even if the caret stays put.
    bool selectedBefore = HasSelection();
    FCaret = caret;
    if (!extend) FAnchor = caret;
    if (selectedBefore || HasSelection() || FCaret != before) Invalidate();
    CaretMoved();
    // Only a selection that is not empty and has moved at one of its ends is reported.
    if (HasSelection() && (FCaret != before || FAnchor != anchorBefore)) SelectionMade();
}

// Its borders and a memo's scroll bars show the arrow.
TCursor TCustomEdit::CursorAt(int x, int y) const {
    return GetTextRect().Contains({x, y}) ? TWinControl::CursorAt(x, y) : crDefault;
}

// At least 1, since the memo divides by it.
int TCustomEdit::GetLineHeight() const { return std::max(MeasureText(*GetFont(), "").cy, 1); }

void TCustomEdit::HandleInput(const TInputMessage& message) {
    // The model handles the pointer first, so the inherited handling finds the caret already
    // moved.
    PointerInput(message);
    TWinControl::HandleInput(message);
}

void TCustomEdit::Changed() {
    ++FChanges;
    // Bytes that start no character may make one once what stood between
    // them goes: the caret and the anchor then go to its start.
    FCaret.Column = CharacterStart(LineAt(FCaret.Line).str(), FCaret.Column);
    FAnchor.Column = CharacterStart(LineAt(FAnchor.Line).str(), FAnchor.Column);
    Invalidate();
    // Comes last, so the handler sees the finished text with a valid caret.
    if (OnChange) OnChange(this);
}

int TCustomEdit::TextLength() const {
    int length = 0;
    // Counts characters, not bytes, and leaves line breaks out, which is why MaxLength does not
    // limit them.
    for (int i = 0; i < LineCount(); ++i) length += CharacterCount(LineAt(i).str());
    return length;
}

void TCustomEdit::TextInput(const AnsiString& text) {
    if (FReadOnly || text.IsEmpty()) return;
    // Removing the selection and inserting the text go to Undoable as one change.
    Undoable(TChangeKind::Typing, [&] {
        DeleteSelection();
        InsertTyped(text.str());
    });
}

// Control characters other than the line breaks of a memo are not typed,
// DEL among them; the characters beyond the maximum length are not either,
// though the line breaks after them are. The lines typed go in at once,
// however many: one by one, each would move every line after it.
void TCustomEdit::InsertTyped(const std::string& text) {
    // Starts with one empty piece, so there is always one more piece than there are line breaks.
    std::vector<std::string> pieces(1);  // the text between the line breaks
    for (char c : text) {
        if (c == '\n' && IsMultiLine()) pieces.emplace_back();
        else if ((static_cast<unsigned char>(c) >= 0x20 && c != '\x7F') || c == '\t') pieces.back() += c;
    }
    if (FMaxLength > 0) {
        // TextInput has already deleted the selection, so the room it took is free again. With a
        // maximum of 10 and 8 characters present, 'abc', break, 'd' is cut to 'ab', break and an
        // empty line.
        int room = std::max(FMaxLength - TextLength(), 0);
        for (std::string& piece : pieces) {
            std::size_t end = 0;
            // Room counts characters while end is a byte offset; stepping by NextCharacter keeps a
            // character of several bytes from being split.
            for (; end < piece.size() && room > 0; --room)
                end = static_cast<std::size_t>(NextCharacter(piece, static_cast<int>(end)));
            piece.resize(end);
        }
    }
    // Nothing is left to insert, so no change is reported. Two empty pieces are a lone line break
    // and do go on.
    if (pieces.size() == 1 && pieces.front().empty()) return;
    const std::string line = LineAt(FCaret.Line).str();
    const auto column = static_cast<std::size_t>(FCaret.Column);
    const std::string rest = line.substr(column);
    // With one piece the rest of the line follows it at once; with several it moves to the end of
    // the last one. Typing 'x', break, 'y' between 'ab' and 'cd' leaves 'abx' here and adds 'ycd'
    // below.
    ReplaceLine(FCaret.Line, line.substr(0, column) + pieces.front() + (pieces.size() == 1 ? rest : ""));
    if (pieces.size() == 1) {
        FCaret.Column += static_cast<int>(pieces.front().size());
    } else {
        std::vector<AnsiString> added(pieces.begin() + 1, pieces.end());
        added.back() = added.back() + rest;
        InsertLines(FCaret.Line + 1, added);
        // The pieces were copied into added, so the size of the last one still leaves out the
        // rest: in that example the caret lands at column 1, between 'y' and 'cd'.
        FCaret = {FCaret.Line + static_cast<int>(added.size()), static_cast<int>(pieces.back().size())};
    }
    FAnchor = FCaret;
    CaretMoved();
    Changed();
}

void TCustomEdit::InsertBreak() {
    if (FReadOnly || !IsMultiLine()) return;
    // Must come before the line is read, as it can change both the line and the caret.
    DeleteSelection();
    std::string line = LineAt(FCaret.Line).str();
    ReplaceLine(FCaret.Line, line.substr(0, static_cast<std::size_t>(FCaret.Column)));
    // Splits the line at the caret: 'abcd' at column 2 becomes 'ab' and 'cd', with the caret
    // before the 'c'.
    InsertLines(FCaret.Line + 1, {line.substr(static_cast<std::size_t>(FCaret.Column))});
    FCaret = FAnchor = {FCaret.Line + 1, 0};
    CaretMoved();
    Changed();
}

void TCustomEdit::DeleteBackward() {
    std::string line = LineAt(FCaret.Line).str();
    if (FCaret.Column > 0) {
        int start = PreviousCharacter(line, FCaret.Column);
        line.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(FCaret.Column - start));
        ReplaceLine(FCaret.Line, line);
        FCaret.Column = start;
        FAnchor = FCaret;
    } else if (FCaret.Line > 0 && IsMultiLine()) {
        // At the start of a line its text joins the one above. With 'ab' above 'cd' the result is
        // 'abcd' and the caret goes to column 2, the old length of the upper line.
        std::string above = LineAt(FCaret.Line - 1).str();
        ReplaceLine(FCaret.Line - 1, above + line);
        DeleteLines(FCaret.Line, 1);
        FCaret = FAnchor = {FCaret.Line - 1, static_cast<int>(above.size())};
    } else {
        // At the very start of the text nothing is removed, so Changed and with it OnChange stay
        // out.
        return;
    }
    CaretMoved();
    Changed();
}

// Removes what follows the caret, either one character or the break before the next line. The
// caret keeps its place, so CaretMoved is not needed.
void TCustomEdit::DeleteForward() {
    std::string line = LineAt(FCaret.Line).str();
    if (FCaret.Column < static_cast<int>(line.size())) {
        int end = NextCharacter(line, FCaret.Column);
        line.erase(static_cast<std::size_t>(FCaret.Column), static_cast<std::size_t>(end - FCaret.Column));
        ReplaceLine(FCaret.Line, line);
    } else if (FCaret.Line + 1 < LineCount() && IsMultiLine()) {
        ReplaceLine(FCaret.Line, line + LineAt(FCaret.Line + 1).str());
        DeleteLines(FCaret.Line + 1, 1);
    } else {
        return;
    }
    Changed();
}

void TCustomEdit::KeyDown(std::uint16_t& key, TShiftState shift) {
    // The clipboard keys go first, as some of them may share a key with the cases below.
    if (ClipboardKey(key, shift)) {
        key = 0;
        return;
    }
    std::string line = LineAt(FCaret.Line).str();
    int length = static_cast<int>(line.size());
    bool ctrl = shift.Contains(ssCtrl);
    bool extend = shift.Contains(ssShift);
    // Without Shift, Left and Right leave a selection at its ends.
    bool collapse = HasSelection() && !extend;
    TCaretPos caret = FCaret;
    switch (key) {
    // The first case that fits wins: Ctrl goes by words, then a selection collapses to its start,
    // then the caret steps one character, and at column 0 it goes to the end of the line above.
    case VK_LEFT:
        if (ctrl) caret = WordStartBefore(caret);
        else if (collapse) caret = GetSelStart();
        else if (caret.Column > 0) caret.Column = PreviousCharacter(line, caret.Column);
        else if (caret.Line > 0) caret = {caret.Line - 1, static_cast<int>(LineAt(caret.Line - 1).Length())};
        break;
    case VK_RIGHT:
        if (ctrl) caret = NextWordStart(caret);
        else if (collapse) caret = GetSelEnd();
        else if (caret.Column < length) caret.Column = NextCharacter(line, caret.Column);
        else if (caret.Line + 1 < LineCount()) caret = {caret.Line + 1, 0};
        break;
    // The line may become -1 here, or LineCount() with Down; MoveCaret brings it back into range.
    case VK_UP: --caret.Line; break;
    case VK_DOWN: ++caret.Line; break;
    case VK_HOME: caret = {ctrl ? 0 : caret.Line, 0}; break;
    case VK_END:
        if (ctrl) caret.Line = LineCount() - 1;
        // The column is a byte offset, so the length in bytes is the end of the line.
        caret.Column = static_cast<int>(LineAt(std::max(caret.Line, 0)).Length());
        break;
    case VK_BACK:
        // In a read-only edit the key changes nothing but is still used up below.
        if (!FReadOnly)
            Undoable(TChangeKind::Deleting, [&] {
                // A selection is deleted in place of the character before the caret, not along
                // with it.
                if (!DeleteSelection()) DeleteBackward();
            });
        key = 0;
        return;
    case VK_DELETE:
        if (!FReadOnly)
            Undoable(TChangeKind::Deleting, [&] {
                if (!DeleteSelection()) DeleteForward();
            });
        key = 0;
        return;
    // A key not handled here keeps its value, so that others may act on it.
    default: return;
    }
    // A movement key is used up even when the caret has nowhere left to go.
    key = 0;
    MoveCaret(caret, extend);
}

// ---------------------------------------------------------------------------
// TEdit

RTL_PUBLISHED(TEdit) { p.Property("Text", &TEdit::GetText, &TEdit::SetText); }

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) { SetBounds(0, 0, 121, 21); }

void TEdit::SetCaption(const AnsiString& text) {
    // The undo steps belong to the text being replaced, so they go with it.
    ClearUndo();
    TCustomEdit::SetCaption(text);
    // Setting the same position again passes it through MoveCaret, which fits it to the new text
    // and drops the selection.
    SetCaretPos(GetCaretPos());
}

int TEdit::GetScrollX() const {
    const TEditLine line(GetText().str(), MeasuredWidth(*GetFont()));
    // Scrolls just far enough for the caret to show in the last pixel: a caret at 150 in a width
    // of 115 gives 36, which puts it at 114. The value is worked out from the caret on every call,
    // not stored.
    return std::max(0, line.CaretX(GetCaretPos().Column) - GetTextRect().Width() + 1);
}

TCaretPos TEdit::CaretAt(int x, int) const {
    const TEditLine line(GetText().str(), MeasuredWidth(*GetFont()));
    // The scroll offset turns the point in the window into a point in the text.
    return {0, line.ColumnAt(0, x - GetTextRect().Left + GetScrollX())};
}

// ---------------------------------------------------------------------------
// TMemo

RTL_PUBLISHED(TMemo) {
    p.Property("Alignment", &TMemo::GetAlignment, &TMemo::SetAlignment).Default(taLeftJustify);
    p.Property("Lines", &TMemo::GetLines, &TMemo::SetLines);
    p.Property("ScrollBars", &TMemo::GetScrollBars, &TMemo::SetScrollBars).Default(ssNone);
    p.Property("WantReturns", &TMemo::GetWantReturns, &TMemo::SetWantReturns).Default(true);
    p.Property("WantTabs", &TMemo::GetWantTabs, &TMemo::SetWantTabs).Default(false);
    p.Property("WordWrap", &TMemo::GetWordWrap, &TMemo::SetWordWrap).Default(true);
}

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner), FLines(new TStringList) {
    SetBounds(0, 0, 185, 89);
    // Lines set from outside keep the caret inside the text.
    FLines->OnChange = [this] {
        // This runs only for changes from outside, as TQuietLines removes the handler during the
        // model's own edits. Undo steps recorded against the earlier lines no longer fit.
        ClearUndo();
        SetCaretPos(GetCaretPos());
        Invalidate();
    };
}

TMemo::~TMemo() { delete FLines; }

// An empty list still counts as one line, so the caret always has a line to stand on; LineAt gives
// it as empty text.
int TMemo::LineCount() const { return std::max(FLines->GetCount(), 1); }

AnsiString TMemo::LineAt(int index) const { return index < FLines->GetCount() ? FLines->Get(index) : AnsiString(); }

namespace {
// The editing model changes the lines itself and keeps its caret: the
// lines' change handler, which clamps the caret, stays out of it.
class TQuietLines {
public:
    explicit TQuietLines(TStringList* lines) : FLines(lines), FOnChange(std::move(lines->OnChange)) {
        // A moved-from std::function is left in an unspecified state, so it is cleared explicitly.
        lines->OnChange = nullptr;
    }
    // Done in the destructor so that the handler returns even when the change to the lines throws.
    ~TQuietLines() { FLines->OnChange = std::move(FOnChange); }
    TQuietLines(const TQuietLines&) = delete;
    TQuietLines& operator=(const TQuietLines&) = delete;

private:
    TStringList* FLines;
    std::function<void()> FOnChange;
};
}  // namespace

void TMemo::ReplaceLine(int index, const AnsiString& text) {
    TQuietLines quiet(FLines);
    // The one line of an empty memo does not exist in the list yet, so the first edit has to add
    // it.
    if (FLines->GetCount() == 0) FLines->Add(text);
    else FLines->Put(index, text);
}

void TMemo::InsertLines(int index, const std::vector<AnsiString>& lines) {
    TQuietLines quiet(FLines);
    FLines->InsertItems(index, lines);
}

void TMemo::DeleteLines(int index, int count) {
    TQuietLines quiet(FLines);
    FLines->DeleteItems(index, count);
}

int TMemo::GetVisibleLineCount() const {
    // A count set through SetVisibleLineCount takes precedence; 0 means working it out from the
    // height.
    if (FVisibleLines > 0) return FVisibleLines;
    return std::max(GetClientHeight() / GetLineHeight(), 1);
}

// 0 stands for no wrapping; with wrapping the width is at least 1, however narrow the memo.
int TMemo::GetWrapWidth() const { return FWordWrap ? std::max(GetTextRect().Width(), 1) : 0; }

// Rows down from the top line, through the lines each wraps into; below the
// last row, the last line.
TCaretPos TMemo::CaretAt(int x, int y) const {
    const TRect area = GetTextRect();
    const TTextWidth width = MeasuredWidth(*GetFont());
    int rowsDown = std::max(y - area.Top, 0) / GetLineHeight();
    for (int index = FTopLine;; ++index) {
        const TEditLine line(LineAt(index).str(), width, GetWrapWidth());
        // Skips whole lines while rows remain. With 3 rows to go and a top line wrapped into 2,
        // the next line is searched for its row 1. The last line is never skipped, which ends the
        // loop.
        if (rowsDown >= line.RowCount() && index + 1 < LineCount()) {
            rowsDown -= line.RowCount();
            continue;
        }
        const int row = std::min(rowsDown, line.RowCount() - 1);
        // Each wrapped row is aligned by its own width, so the left edge depends on the row.
        const int left = area.Left + AlignedLeft(FAlignment, area.Width(), width(line.RowText(row)));
        return {index, line.ColumnAt(row, x - left)};
    }
}

void TMemo::SetTopLine(int line) { FTopLine = std::clamp(line, 0, std::max(LineCount() - 1, 0)); }

void TMemo::SetVisibleLineCount(int count) {
    FVisibleLines = std::max(count, 0);
    // A smaller window may leave the caret outside, so the top line is fitted again.
    CaretMoved();
}

void TMemo::CaretMoved() {
    int line = GetCaretPos().Line;
    int visible = GetVisibleLineCount();
    if (line < FTopLine) FTopLine = line;
    else if (line >= FTopLine + visible) FTopLine = line - visible + 1;
    FTopLine = std::clamp(FTopLine, 0, std::max(LineCount() - 1, 0));
}

void TMemo::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (key == VK_RETURN && FWantReturns && shift.Empty()) {
        key = 0;
        // InsertBreak does not call Undoable itself, so the caller wraps it. It also checks for a
        // read-only memo, where the key is used up without effect.
        return Undoable(TChangeKind::Typing, [this] { InsertBreak(); });
    }
    if (key == VK_TAB && FWantTabs && shift.Empty()) {
        key = 0;
        return TCustomEdit::TextInput("\t");
    }
    TCustomEdit::KeyDown(key, shift);
}

// A typed tab belongs to the form unless the memo wants tabs.
void TMemo::TextInput(const AnsiString& text) {
    std::string typed;
    for (char c : text.str())
        if (c != '\t' || FWantTabs) typed += c;
    // If only unwanted tabs were typed, the text is now empty and the inherited method returns
    // without a change.
    TCustomEdit::TextInput(typed);
}

bool TMemo::WantsKey(std::uint16_t key, TShiftState) const {
    return (key == VK_RETURN && FWantReturns) || (key == VK_TAB && FWantTabs);
}

// ---------------------------------------------------------------------------
// TCheckBox

RTL_PUBLISHED(TCheckBox) {
    p.Property("Alignment", &TCheckBox::GetAlignment, &TCheckBox::SetAlignment).Default(taRightJustify);
    p.Property("Checked", &TCheckBox::GetChecked, &TCheckBox::SetChecked).Default(false);
    p.Property("TabStop", &TCheckBox::GetTabStop, &TCheckBox::SetTabStop).Default(true);
}

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
    SetParentColor(true);
}

void TCheckBox::SetChecked(bool checked) {
    // Setting the present state again causes no repaint.
    if (checked == FChecked) return;
    FChecked = checked;
    Invalidate();
}

void TCheckBox::Click() {
    // Toggled before the inherited Click, so code run from there sees the new state.
    SetChecked(!FChecked);
    TWinControl::Click();
}

void TCheckBox::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (key == VK_SPACE && shift.Empty()) {
        key = 0;
        Click();
    }
}

// ---------------------------------------------------------------------------
// TListBox

RTL_PUBLISHED(TListBox) {
    p.Property("ItemHeight", &TListBox::GetItemHeight, &TListBox::SetItemHeight).Default(13);
    p.Property("ItemIndex", &TListBox::GetItemIndex, &TListBox::SetItemIndex).Default(-1);
    p.Property("Items", &TListBox::GetItems, &TListBox::SetItems);
    p.Property("TabStop", &TListBox::GetTabStop, &TListBox::SetTabStop).Default(true);
}

TListBox::TListBox(TComponent* owner) : TWinControl(owner), FItems(new TStringList) {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    FItems->OnChange = [this] {
        // The index is kept by position, not by text; it is dropped only when it falls past the
        // end.
        if (FItemIndex >= FItems->GetCount()) FItemIndex = -1;
        // Setting the same value again clamps it to the new number of items.
        SetTopIndex(FTopIndex);
        Invalidate();
    };
}

TListBox::~TListBox() { delete FItems; }

void TListBox::SetItemIndex(int index) {
    // Any index outside the list means no selection.
    if (index < 0 || index >= FItems->GetCount()) index = -1;
    if (index == FItemIndex) return;
    FItemIndex = index;
    Invalidate();
}

void TListBox::SetTopIndex(int index) { FTopIndex = std::clamp(index, 0, std::max(FItems->GetCount() - 1, 0)); }

void TListBox::HandleInput(const TInputMessage& message) {
    if (message.Kind == TInputMessage::imClick) {
        // With top item 3 and items 13 pixels high, a click at 30 gives 3 + 2 = 5.
        int index = FTopIndex + message.Y / FItemHeight;
        // Division rounds toward zero, so a Y of -5 would give the top item without the first
        // test. A click below the last item leaves the selection alone.
        if (message.Y >= 0 && index < FItems->GetCount()) SetItemIndex(index);
    }
    // Comes after the selection, so the inherited handling of a click finds the new item.
    TWinControl::HandleInput(message);
}

void TListBox::KeyDown(std::uint16_t& key, TShiftState) {
    int count = FItems->GetCount();
    // Also keeps count - 1 from being -1 in the cases below.
    if (count == 0) return;
    int index = FItemIndex;
    switch (key) {
    // With nothing selected the index is -1, and both Up and Down go to item 0.
    case VK_UP: index = std::max(index - 1, 0); break;
    case VK_DOWN: index = std::min(index + 1, count - 1); break;
    case VK_HOME: index = 0; break;
    case VK_END: index = count - 1; break;
    default: return;
    }
    key = 0;
    SetItemIndex(index);
    // A selection by key counts as a click, even when the index was already at the end and did not
    // change.
    Click();
}
