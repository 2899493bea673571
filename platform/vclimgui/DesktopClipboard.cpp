#include "vclimgui/DesktopClipboard.h"

#include <SDL.h>

#include <memory>

#include "vclimgui/SdlError.h"

namespace vclimgui {

DesktopClipboard::DesktopClipboard() : previous_(Clipboard()->SetStore(this)) {}

DesktopClipboard::~DesktopClipboard() {
    if (Clipboard()->GetStore() == this) Clipboard()->SetStore(previous_);
}

AnsiString DesktopClipboard::GetText() {
    // SDL hands back an empty string, never null, when there is no text.
    std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return AnsiString(text ? text.get() : "");
}

void DesktopClipboard::SetText(const AnsiString& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) throwSdlError("SDL_SetClipboardText");
}

}  // namespace vclimgui
