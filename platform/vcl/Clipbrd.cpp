/*
 * Each clipboard object passes reads and writes to whatever store FStore points at, which at first
 * is the in-process store it owns. An installed store is borrowed, so whoever installs it must
 * keep it alive until it is replaced.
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
}  // namespace

TClipboard::TClipboard() : FProcessStore(std::make_unique<TProcessStore>()), FStore(FProcessStore.get()) {}

AnsiString TClipboard::GetAsText() const { return FStore->GetText(); }

void TClipboard::SetAsText(const AnsiString& text) { FStore->SetText(text); }

// Null means the in-process store both ways, so handing the result back to SetStore restores the
// earlier state.
TClipboardStore* TClipboard::SetStore(TClipboardStore* store) {
    TClipboardStore* before = FStore;
    FStore = store ? store : FProcessStore.get();
    return before == FProcessStore.get() ? nullptr : before;
}

TClipboard* Clipboard() {
    // Allocated once and not deleted, so it outlasts static destruction at exit.
    static auto* clipboard = new TClipboard;
    return clipboard;
}

TClipboard* PrimarySelection() {
    static auto* selection = new TClipboard;
    return selection;
}
