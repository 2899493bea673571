// Standard controls: buttons, labels, edit boxes and memos, check boxes and
// list boxes.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "vcl/Controls.h"
RTL_ENUM(TTextLayout, tlTop, tlCenter, tlBottom);
RTL_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth);

// A push button. Clicking it gives its form its ModalResult (which ends a
// modal loop); Enter reaches the Default button, Esc the Cancel button.
class TButton : public TWinControl {
    RTL_CLASS(TButton, TWinControl)
public:
    explicit TButton(TComponent* owner);
    bool GetDefault() const { return FDefault; }
    void SetDefault(bool isDefault);
    bool GetCancel() const { return FCancel; }
    void SetCancel(bool cancel) { FCancel = cancel; }
    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }

    void Click() override;
    // Space clicks the focused button.
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    // Its letter clicks it.
    bool DialogChar(char key) override;

private:
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

// Text on a form. An auto-sized label takes the size of its text as the text
// measurer (see Graphics.h) gives it.
class TLabel : public TGraphicControl {
    RTL_CLASS(TLabel, TGraphicControl)
public:
    explicit TLabel(TComponent* owner);
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { FAlignment = alignment; }
    TTextLayout GetLayout() const { return FLayout; }
    void SetLayout(TTextLayout layout) { FLayout = layout; }
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool transparent) { FTransparent = transparent; }
    // "&" marks an access letter (drawn underlined) unless this is off.
    bool GetShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool show);
    // The text as drawn, without access-letter marks.
    AnsiString DisplayText() const;
    // The control its access letter gives the focus to.
    TWinControl* GetFocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* control) { ReplaceReference(this, FFocusControl, control); }

    void SetCaption(const AnsiString& caption) override;
    void Loaded() override;
    bool DialogChar(char key) override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    void ParentFontChanged() override;

private:
    void AdjustSize();
    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FTransparent = false;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
};

struct TCaretPos {
    int Line = 0;    // 0-based
    int Column = 0;  // byte offset in the line, always at a character's start
    friend bool operator==(const TCaretPos&, const TCaretPos&) = default;
    friend auto operator<=>(const TCaretPos&, const TCaretPos&) = default;  // in text order
};

// The editing model of edit boxes and memos: a caret in lines of text,
// typing (TextInput), Backspace, Delete, the arrows (with Ctrl, Left and
// Right go a word at a time), Home and End (with Ctrl: the first or last
// line), a click (the nearest character boundary, laid out as EditLayout.h
// lays the text out). Read-only text only moves the caret.
//
// A selection runs from an anchor to the caret: Shift with the moving keys
// or a click, a drag of the pointer (imPress, imDrag, then the click), a
// double click (a word), Ctrl+A (everything). Typing, Backspace and Delete
// replace it; Ctrl+C and Ctrl+Ins copy it to the clipboard, Ctrl+X and
// Shift+Del cut it, Ctrl+V and Shift+Ins paste over it. Read-only text only
// copies. Text selected becomes the primary selection too, which a middle
// click (imMiddleClick) pastes where it points.
//
// The classic single undo: Ctrl+Z or Alt+Backspace takes back the last
// change (a run of typing, or of Backspace or Delete, is one), and again
// puts it back. Text set from outside forgets it.
class TCustomEdit : public TWinControl {
    RTL_CLASS(TCustomEdit, TWinControl)
public:
    explicit TCustomEdit(TComponent* owner);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    // Characters at most; 0: no limit.
    int GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int length) { FMaxLength = length < 0 ? 0 : length; }
    TCaretPos GetCaretPos() const { return FCaret; }
    // Clamped into the text; drops the selection.
    void SetCaretPos(TCaretPos caret);

    // The selection's ends in text order; both the caret when none.
    TCaretPos GetSelStart() const { return std::min(FAnchor, FCaret); }
    TCaretPos GetSelEnd() const { return std::max(FAnchor, FCaret); }
    bool HasSelection() const { return FAnchor != FCaret; }
    // Selects from the anchor to the caret, both clamped into the text.
    void Select(TCaretPos anchor, TCaretPos caret);
    void SelectAll();
    // The selected text, its lines joined by line feeds.
    AnsiString GetSelText() const;
    void CopyToClipboard();
    void CutToClipboard();
    bool CanUndo() const { return !FReadOnly && FUndo.has_value(); }
    void Undo();
    void ClearUndo() { FUndo.reset(); }
    // Replaces the selection with the clipboard's text; an edit box takes its
    // first line only.
    void PasteFromClipboard();

    // Where the text is drawn, in client coordinates: the renderer tells it
    // (inside its edge and margins); until then, the client area.
    TRect GetTextRect() const { return FTextRect ? *FTextRect : GetClientRect(); }
    void SetTextRect(const TRect& rect) { FTextRect = rect; }
    // One line of text high in the font, by the text measurer.
    int GetLineHeight() const;

    void TextInput(const AnsiString& text) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void HandleInput(const TInputMessage& message) override;
    bool WantsChars() const override { return true; }
    // Its Cursor (the I-beam, unless another is set) over the text, not
    // over a memo's scroll bars.
    TCursor CursorAt(int x, int y) const override;

    TNotifyEvent OnChange;

protected:
    // The caret nearest a point in client coordinates.
    virtual TCaretPos CaretAt(int x, int y) const = 0;
    virtual int LineCount() const = 0;
    virtual AnsiString LineAt(int index) const = 0;
    virtual void ReplaceLine(int index, const AnsiString& text) = 0;
    // A memo's lines break and join; an edit box has one line.
    virtual bool IsMultiLine() const { return false; }
    virtual void InsertLines(int index, const std::vector<AnsiString>& lines);
    virtual void DeleteLines(int index, int count);
    // Run after the caret moved.
    virtual void CaretMoved() {}
    void Changed();
    void InsertBreak();
    // Runs a change the user makes so that Undo takes it back: typing and
    // deleting continue the change before them when they go on where it
    // ended.
    enum class TChangeKind { Typing, Deleting, Other };
    void Undoable(TChangeKind kind, const std::function<void()>& change);

private:
    int TextLength() const;
    // Types text at the caret as TextInput does, whatever ReadOnly says.
    void InsertTyped(const std::string& text);
    void DeleteBackward();
    void DeleteForward();
    // Clamped into the text; the anchor stays when extending a selection.
    void MoveCaret(TCaretPos caret, bool extend);
    // The text now selected becomes the primary selection.
    void SelectionMade();
    // False when nothing was selected.
    bool DeleteSelection();
    // Replaces the selection with text from a clipboard (a line of it in an
    // edit box); nothing in read-only text.
    void PasteText(std::string text);
    // Where Ctrl+Right and Ctrl+Left go: the start of the next word, over
    // the blanks after this one, or of this word or the one before.
    TCaretPos NextWordStart(TCaretPos from) const;
    TCaretPos WordStartBefore(TCaretPos from) const;
    // The copy, cut, paste and select-all keys; true when the key was one.
    bool ClipboardKey(std::uint16_t key, TShiftState shift);
    void SelectWordAt(TCaretPos place);
    void PointerInput(const TInputMessage& message);
    bool FReadOnly = false;
    int FMaxLength = 0;
    TCaretPos FCaret;
    TCaretPos FAnchor;
    bool FPressed = false;  // the pointer went down here and has not come up
    std::optional<TRect> FTextRect;
    // What the last change replaced: the lines it touched as they were, and
    // how many lines stand in their place now.
    struct TUndoRecord {
        int First = 0;
        std::vector<std::string> Lines;
        int Count = 0;
        TCaretPos CaretBefore, AnchorBefore, CaretAfter, AnchorAfter;
        TChangeKind Kind = TChangeKind::Other;
        bool Open = false;  // a run of typing or deleting may go on
    };
    std::vector<std::string> LinesAt(int first, int count) const;
    void PutLines(int first, int count, const std::vector<std::string>& lines);
    std::optional<TUndoRecord> FUndo;
    unsigned FChanges = 0;  // Changed() calls, to tell whether a change changed anything
    bool FInChange = false;
};

class TEdit : public TCustomEdit {
    RTL_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent* owner);
    void SetCaption(const AnsiString& text) override;
    // How far the text slides left so that the caret stays in the text rectangle.
    int GetScrollX() const;

protected:
    TCaretPos CaretAt(int x, int y) const override;
    int LineCount() const override { return 1; }
    AnsiString LineAt(int) const override { return GetText(); }
    void ReplaceLine(int, const AnsiString& text) override { TControl::SetCaption(text); }
};

class TMemo : public TCustomEdit {
    RTL_CLASS(TMemo, TCustomEdit)
public:
    explicit TMemo(TComponent* owner);
    ~TMemo() override;
    TStrings* GetLines() const { return FLines; }
    void SetLines(TStrings* lines) { FLines->Assign(lines); }
    // Grows with every change of the lines, for what is made from them.
    std::uint64_t LinesRevision() const { return FLines->Revision(); }
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap) { FWordWrap = wrap; }
    TScrollStyle GetScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle bars) { FScrollBars = bars; }
    // Enter starts a new line (otherwise it is the form's); Tab types a tab.
    bool GetWantReturns() const { return FWantReturns; }
    void SetWantReturns(bool want) { FWantReturns = want; }
    bool GetWantTabs() const { return FWantTabs; }
    void SetWantTabs(bool want) { FWantTabs = want; }
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { FAlignment = alignment; }

    // The first line shown, which follows the caret. How many lines fit is
    // the renderer's to tell; until it does, the client height in lines of the font.
    int GetTopLine() const { return FTopLine; }
    // The renderer scrolls too (the wheel, the scroll bar); clamped to the lines.
    void SetTopLine(int line);
    int GetVisibleLineCount() const;
    void SetVisibleLineCount(int count);
    // The width lines wrap at: the text rectangle's when the memo wraps, 0
    // (no wrapping) when it does not.
    int GetWrapWidth() const;

    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void TextInput(const AnsiString& text) override;
    bool WantsKey(std::uint16_t key, TShiftState shift) const override;

protected:
    TCaretPos CaretAt(int x, int y) const override;
    int LineCount() const override;
    AnsiString LineAt(int index) const override;
    void ReplaceLine(int index, const AnsiString& text) override;
    bool IsMultiLine() const override { return true; }
    void InsertLines(int index, const std::vector<AnsiString>& lines) override;
    void DeleteLines(int index, int count) override;
    void CaretMoved() override;

private:
    TStringList* FLines;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = true;
    bool FWantTabs = false;
    TAlignment FAlignment = taLeftJustify;
    int FTopLine = 0;
    int FVisibleLines = 0;  // 0: not told
};

class TCheckBox : public TWinControl {
    RTL_CLASS(TCheckBox, TWinControl)
public:
    explicit TCheckBox(TComponent* owner);
    bool GetChecked() const { return FChecked; }
    void SetChecked(bool checked);
    // Where the text stands beside the box.
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { FAlignment = alignment; }
    // A click (or Space) toggles the box, then runs OnClick.
    void Click() override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    // Its letter focuses and toggles it.
    bool DialogChar(char key) override;

private:
    bool FChecked = false;
    TAlignment FAlignment = taRightJustify;
};

class TListBox : public TWinControl {
    RTL_CLASS(TListBox, TWinControl)
public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;
    TStrings* GetItems() const { return FItems; }
    void SetItems(TStrings* items) { FItems->Assign(items); }
    // -1: none selected; a value out of range selects none.
    int GetItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    int GetItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height) { FItemHeight = height > 0 ? height : 1; }
    int GetTopIndex() const { return FTopIndex; }
    void SetTopIndex(int index);

    // A click selects the item under the pointer; Up, Down, Home and End move the selection.
    void HandleInput(const TInputMessage& message) override;
    void KeyDown(std::uint16_t& key, TShiftState shift) override;

private:
    TStringList* FItems;
    int FItemIndex = -1;
    int FItemHeight = 13;
    int FTopIndex = 0;
};
