// The clipboard, as the platform's clipboard unit offers it: Clipboard()
// holds text that every control can copy to and paste from. What stores it
// is replaceable: an in-process store by default, which headless runs and
// scripts read back; the renderer installs the desktop's clipboard while
// its window exists. PrimarySelection() is the same for the text selected
// last, which X desktops paste with the middle button.
#pragma once

#include <memory>

#include "rtl/Classes.h"

// Where the clipboard's text lives.
class TClipboardStore {
public:
    virtual ~TClipboardStore() = default;
    virtual AnsiString GetText() = 0;
    virtual void SetText(const AnsiString& text) = 0;
    // Whether there is text to paste, without fetching it (another program's
    // may be large, and a paste command asks at every idle moment).
    virtual bool HasText() { return !GetText().IsEmpty(); }
};

class TClipboard : public TPersistent {
    RTL_CLASS(TClipboard, TPersistent)
public:
    TClipboard();
    AnsiString GetAsText() const;
    void SetAsText(const AnsiString& text);
    bool HasText() const { return FStore->HasText(); }
    void Clear() { SetAsText(AnsiString()); }

    // Installs a store (null: the in-process one) and returns the one
    // before, so that it can be put back.
    TClipboardStore* SetStore(TClipboardStore* store);
    TClipboardStore* GetStore() const { return FStore; }

private:
    std::unique_ptr<TClipboardStore> FProcessStore;
    TClipboardStore* FStore;
};

// The one clipboard of the process, made on first use.
TClipboard* Clipboard();
// The one primary selection of the process, made on first use.
TClipboard* PrimarySelection();
