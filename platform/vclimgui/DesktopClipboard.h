// The desktop's clipboard behind the model's (vcl/Clipbrd.h): while one
// lives, Clipboard() reads and writes SDL's clipboard, which is the window
// system's when there is one (and SDL's own store under the offscreen
// driver). The store it replaced comes back when it goes.
#pragma once

#include "vcl/Clipbrd.h"

namespace vclimgui {

class DesktopClipboard final : public TClipboardStore {
public:
    DesktopClipboard();
    ~DesktopClipboard() override;
    DesktopClipboard(const DesktopClipboard&) = delete;
    DesktopClipboard& operator=(const DesktopClipboard&) = delete;

    AnsiString GetText() override;
    // Raises std::runtime_error with SDL's message when SDL refuses the text.
    void SetText(const AnsiString& text) override;

private:
    TClipboardStore* previous_;
};

}  // namespace vclimgui
