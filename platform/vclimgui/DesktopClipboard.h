// The desktop's clipboard and primary selection behind the model's
// (vcl/Clipbrd.h): while one lives, Clipboard() or PrimarySelection() reads
// and writes the window system's. On an X display the selections are owned
// through Xlib (XSelections.h), so that text of any size is copied;
// elsewhere SDL's calls serve (SDL's own store under the offscreen driver).
// The store it replaced comes back when it goes.
#pragma once

#include "vcl/Clipbrd.h"
#include "vclimgui/XSelections.h"

namespace vclimgui {

class DesktopClipboard final : public TClipboardStore {
public:
    // `x` (null when not on X) outlives this store.
    DesktopClipboard(XSelections* x, Selection which);
    ~DesktopClipboard() override;
    DesktopClipboard(const DesktopClipboard&) = delete;
    DesktopClipboard& operator=(const DesktopClipboard&) = delete;

    AnsiString GetText() override;
    bool HasText() override;
    // Raises std::runtime_error, saying how much text was refused, when the
    // window system does not take it.
    void SetText(const AnsiString& text) override;

private:
    TClipboard& model() const;

    XSelections* x_;
    Selection which_;
    TClipboardStore* previous_;
};

}  // namespace vclimgui
