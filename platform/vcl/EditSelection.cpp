// The selection of edit boxes and memos: made with the pointer and the
// keys, read, deleted, and taken to and from the clipboard.
#include <string>

#include "vcl/Clipbrd.h"
#include "vcl/EditLayout.h"
#include "vcl/StdCtrls.h"

namespace {

using TKind = TInputMessage::TKind;

// What a double click takes as one word: a run of letters, digits and
// underscores (any byte of a multi-byte character counts as a letter), of
// blanks, or of other characters.
enum class TCharClass { Word, Blank, Other };

TCharClass ClassOf(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 || u == '_' || (u >= '0' && u <= '9') || ((u | 0x20) >= 'a' && (u | 0x20) <= 'z'))
        return TCharClass::Word;
    return c == ' ' || c == '\t' ? TCharClass::Blank : TCharClass::Other;
}

}  // namespace

void TCustomEdit::Select(TCaretPos anchor, TCaretPos caret) {
    MoveCaret(anchor, false);
    MoveCaret(caret, true);
}

void TCustomEdit::SelectAll() {
    int last = LineCount() - 1;
    Select({0, 0}, {last, LineAt(last).Length()});
}

AnsiString TCustomEdit::GetSelText() const {
    const TCaretPos start = GetSelStart();
    const TCaretPos end = GetSelEnd();
    std::string text;
    for (int line = start.Line; line <= end.Line; ++line) {
        const std::string whole = LineAt(line).str();
        std::size_t from = line == start.Line ? static_cast<std::size_t>(start.Column) : 0;
        std::size_t to = line == end.Line ? static_cast<std::size_t>(end.Column) : whole.size();
        text.append(whole, from, to - from);
        if (line != end.Line) text += '\n';
    }
    return text;
}

bool TCustomEdit::DeleteSelection() {
    if (!HasSelection()) return false;
    const TCaretPos start = GetSelStart();
    const TCaretPos end = GetSelEnd();
    std::string joined = LineAt(start.Line).str().substr(0, static_cast<std::size_t>(start.Column)) +
                         LineAt(end.Line).str().substr(static_cast<std::size_t>(end.Column));
    ReplaceLine(start.Line, joined);
    if (end.Line > start.Line) DeleteLines(start.Line + 1, end.Line - start.Line);
    FCaret = FAnchor = start;
    CaretMoved();
    Changed();
    return true;
}

void TCustomEdit::CopyToClipboard() {
    if (HasSelection()) Clipboard()->SetAsText(GetSelText());
}

void TCustomEdit::CutToClipboard() {
    if (FReadOnly || !HasSelection()) return;
    CopyToClipboard();
    Undoable(TChangeKind::Other, [this] { DeleteSelection(); });
}

void TCustomEdit::PasteFromClipboard() { PasteText(Clipboard()->GetAsText().str()); }

// The desktop's primary selection is a copy on the side: a desktop that
// refuses it leaves the selection made as it is.
void TCustomEdit::SelectionMade() {
    try {
        PrimarySelection()->SetAsText(GetSelText());
    } catch (const std::exception&) {
    }
}

void TCustomEdit::PasteText(std::string text) {
    if (FReadOnly) return;
    if (!IsMultiLine()) text = text.substr(0, text.find_first_of("\r\n"));
    std::erase(text, '\r');
    if (text.empty()) return;
    Undoable(TChangeKind::Other, [&] {
        DeleteSelection();
        InsertTyped(text);
    });
}

bool TCustomEdit::ClipboardKey(std::uint16_t key, TShiftState shift) {
    const bool ctrl = shift == TShiftState{ssCtrl};
    const bool shifted = shift == TShiftState{ssShift};
    if (ctrl && key == 'A') SelectAll();
    else if (ctrl && (key == 'C' || key == VK_INSERT)) CopyToClipboard();
    else if ((ctrl && key == 'X') || (shifted && key == VK_DELETE)) CutToClipboard();
    else if ((ctrl && key == 'V') || (shifted && key == VK_INSERT)) PasteFromClipboard();
    else if ((ctrl && key == 'Z') || (shift == TShiftState{ssAlt} && key == VK_BACK)) Undo();
    else return false;
    return true;
}

// Runs of one class, as a double click takes them; blanks are no word.
// From a line's end the next line's first word is next, and from a line's
// start the previous line's last word is before.
TCaretPos TCustomEdit::NextWordStart(TCaretPos from) const {
    std::string line = LineAt(from.Line).str();
    int at = from.Column;
    const auto size = [&] { return static_cast<int>(line.size()); };
    const auto cls = [&](int i) { return ClassOf(line[static_cast<std::size_t>(i)]); };
    if (at >= size()) {
        if (from.Line + 1 >= LineCount()) return from;
        line = LineAt(++from.Line).str();
        at = 0;
    } else if (cls(at) != TCharClass::Blank) {
        const TCharClass word = cls(at);
        while (at < size() && cls(at) == word) at = NextCharacter(line, at);
    }
    while (at < size() && cls(at) == TCharClass::Blank) at = NextCharacter(line, at);
    return {from.Line, at};
}

TCaretPos TCustomEdit::WordStartBefore(TCaretPos from) const {
    std::string line = LineAt(from.Line).str();
    int at = from.Column;
    if (at == 0) {
        if (from.Line == 0) return from;
        line = LineAt(--from.Line).str();
        at = static_cast<int>(line.size());
    }
    const auto before = [&] { return ClassOf(line[static_cast<std::size_t>(PreviousCharacter(line, at))]); };
    while (at > 0 && before() == TCharClass::Blank) at = PreviousCharacter(line, at);
    if (at == 0) return {from.Line, 0};
    const TCharClass word = before();
    while (at > 0 && before() == word) at = PreviousCharacter(line, at);
    return {from.Line, at};
}

// The run of one class around the place: the character after it, or at a
// line's end the one before.
void TCustomEdit::SelectWordAt(TCaretPos place) {
    const std::string line = LineAt(place.Line).str();
    if (line.empty()) return SetCaretPos(place);
    int at = std::min(place.Column, static_cast<int>(line.size()) - 1);
    at = CharacterStart(line, at);
    const TCharClass cls = ClassOf(line[static_cast<std::size_t>(at)]);
    int begin = at;
    while (begin > 0 && ClassOf(line[static_cast<std::size_t>(PreviousCharacter(line, begin))]) == cls)
        begin = PreviousCharacter(line, begin);
    int end = NextCharacter(line, at);
    while (end < static_cast<int>(line.size()) && ClassOf(line[static_cast<std::size_t>(end)]) == cls)
        end = NextCharacter(line, end);
    Select({place.Line, begin}, {place.Line, end});
}

// A press puts the caret under the pointer (with Shift it extends the
// selection), a drag moves it with the anchor left where the press was,
// and the click that ends the press is where the drag stops. A click
// without a press of its own (from a script or a test) puts the caret there.
void TCustomEdit::PointerInput(const TInputMessage& message) {
    const bool extend = TShiftState::FromBits(message.Shift).Contains(ssShift);
    switch (message.Kind) {
    case TKind::imPress: FPressed = true; return MoveCaret(CaretAt(message.X, message.Y), extend);
    case TKind::imDrag:
        if (FPressed) MoveCaret(CaretAt(message.X, message.Y), true);
        return;
    case TKind::imClick:
        MoveCaret(CaretAt(message.X, message.Y), extend || FPressed);
        FPressed = false;
        return;
    case TKind::imDblClick: FPressed = false; return SelectWordAt(CaretAt(message.X, message.Y));
    case TKind::imMiddleClick:
        if (FReadOnly) return;
        MoveCaret(CaretAt(message.X, message.Y), false);
        return PasteText(PrimarySelection()->GetAsText().str());
    default: return;
    }
}
