// The single undo of edit boxes and memos: a record of the lines the last
// change touched, as they were, which Undo puts back while it keeps the
// lines it takes out, so that Undo again redoes the change.
#include "vcl/StdCtrls.h"

std::vector<std::string> TCustomEdit::LinesAt(int first, int count) const {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(LineAt(first + i).str());
    return lines;
}

// The lines added or taken out go in one step, however many: a paste of
// many lines is undone as it was made.
void TCustomEdit::PutLines(int first, int count, const std::vector<std::string>& lines) {
    const int put = static_cast<int>(lines.size());
    const int kept = std::min(count, put);
    for (int i = 0; i < kept; ++i) ReplaceLine(first + i, lines[static_cast<std::size_t>(i)]);
    if (put > kept) InsertLines(first + kept, std::vector<AnsiString>(lines.begin() + kept, lines.end()));
    if (count > kept) DeleteLines(first + kept, count - kept);
}

// A change touches the lines of the selection or the caret, and at most
// the one before (Backspace at a line's start) or after (Delete at its
// end); those are kept as they were.
void TCustomEdit::Undoable(TChangeKind kind, const std::function<void()>& change) {
    if (FInChange) return change();
    const int first = std::max(std::min(FAnchor.Line, FCaret.Line) - 1, 0);
    const int last = std::min(std::max(FAnchor.Line, FCaret.Line) + 1, LineCount() - 1);
    const bool goesOn = FUndo && FUndo->Open && FUndo->Kind == kind && kind != TChangeKind::Other && !HasSelection() &&
                        FCaret == FUndo->CaretAfter && first >= FUndo->First && last < FUndo->First + FUndo->Count;
    TUndoRecord record;
    if (!goesOn) record = {first, LinesAt(first, last - first + 1), 0, FCaret, FAnchor, {}, {}, kind, false};
    const int linesBefore = LineCount();
    const unsigned changesBefore = FChanges;
    FInChange = true;
    try {
        change();
    } catch (...) {
        FInChange = false;
        throw;
    }
    FInChange = false;
    if (FChanges == changesBefore) return;
    TUndoRecord& r = goesOn ? *FUndo : record;
    r.Count = (goesOn ? r.Count : static_cast<int>(r.Lines.size())) + LineCount() - linesBefore;
    r.CaretAfter = FCaret;
    r.AnchorAfter = FAnchor;
    r.Open = kind != TChangeKind::Other;
    if (!goesOn) FUndo = std::move(record);
}

void TCustomEdit::Undo() {
    if (!CanUndo()) return;
    TUndoRecord& r = *FUndo;
    std::vector<std::string> now = LinesAt(r.First, r.Count);
    PutLines(r.First, r.Count, r.Lines);
    r.Count = static_cast<int>(r.Lines.size());
    r.Lines = std::move(now);
    std::swap(r.CaretBefore, r.CaretAfter);
    std::swap(r.AnchorBefore, r.AnchorAfter);
    r.Open = false;
    FCaret = r.CaretAfter;
    FAnchor = r.AnchorAfter;
    CaretMoved();
    Changed();
}
