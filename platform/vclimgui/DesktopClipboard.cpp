/*
 * Serves the model's clipboard reads, queries and writes from the X selections when x_ is set, and
 * through SDL otherwise, with which_ choosing the selection throughout.
 */
#include "vclimgui/DesktopClipboard.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vclimgui {

// model() reads which_, so which_ must stay declared before previous_.
DesktopClipboard::DesktopClipboard(XSelections* x, Selection which)
    : x_(x), which_(which), previous_(model().SetStore(this)) {}

DesktopClipboard::~DesktopClipboard() {
    // If another store has been installed since, it stays; putting previous_ back would displace
    // it.
    if (model().GetStore() == this) model().SetStore(previous_);
}

TClipboard& DesktopClipboard::model() const {
    return which_ == Selection::Clipboard ? *Clipboard() : *PrimarySelection();
}

AnsiString DesktopClipboard::GetText() {
    // An empty result does not end the read: it goes on to SDL, whereas HasText and SetText stop
    // at x_.
    if (x_)
        if (std::optional<std::string> owned = x_->ownedText(which_)) return AnsiString(std::move(*owned));
    // SDL hands back an empty string, never null, when there is no text.
    std::unique_ptr<char, decltype(&SDL_free)> text(
        which_ == Selection::Clipboard ? SDL_GetClipboardText() : SDL_GetPrimarySelectionText(), SDL_free);
    return AnsiString(text ? text.get() : "");
}

bool DesktopClipboard::HasText() {
    if (x_) return x_->hasText(which_);
    return which_ == Selection::Clipboard ? SDL_HasClipboardText() : SDL_HasPrimarySelectionText();
}

void DesktopClipboard::SetText(const AnsiString& text) {
    if (x_) return x_->own(which_, text.str());
    const int failed =
        which_ == Selection::Clipboard ? SDL_SetClipboardText(text.c_str()) : SDL_SetPrimarySelectionText(text.c_str());
    if (failed)
        throw std::runtime_error("the desktop refused " + std::to_string(text.Length()) +
                                 " bytes of text: " + SDL_GetError());
}

}  // namespace vclimgui
