/*
 * Reads and writes of the clipboard's text pass straight through to whichever store is installed,
 * with a process-wide one standing in when none is.
 */
#include "vcl/Clipbrd.h"

RTL_PUBLISHED(TClipboard) { p.Property("AsText", &TClipboard::GetAsText, &TClipboard::SetAsText); }

namespace {
// Text kept in the process: the clipboard of headless runs.
class TProcessStore final : public TClipboardStore {
public:
    AnsiString GetText() override { return FText; }
    void SetText(const AnsiString& text) override { FText = text; }

private:
    AnsiString FText;
};

TProcessStore& ProcessStore() {
    static auto* store = new TProcessStore;
    return *store;
}
}  // namespace

TClipboard::TClipboard() : FStore(&ProcessStore()) {}

AnsiString TClipboard::GetAsText() const { return FStore->GetText(); }

void TClipboard::SetAsText(const AnsiString& text) { FStore->SetText(text); }

TClipboardStore* TClipboard::SetStore(TClipboardStore* store) {
    TClipboardStore* before = FStore;
    FStore = store ? store : &ProcessStore();
    // The built-in store is reported as null, so passing the result back to SetStore restores it
    // as it would an installed one.
    return before == &ProcessStore() ? nullptr : before;
}

TClipboard* Clipboard() {
    static auto* clipboard = new TClipboard;
    return clipboard;
}
