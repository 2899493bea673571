// The X desktop's selections, CLIPBOARD and PRIMARY, owned through Xlib on
// SDL's display: text of any size reaches the programs that ask for it, in
// one property or in pieces (SelectionTransfer.h), where SDL's own path
// sends all of it in one request and the server refuses what is too large.
// SDL hands over the X events (SDL_SYSWMEVENT), which the renderer routes
// here; the owner is a window of its own, which SDL ignores.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace vclimgui {

enum class Selection { Clipboard, Primary };

class XSelections {
public:
    // Null unless the window is on an X display.
    static std::unique_ptr<XSelections> open(SDL_Window& window);
    ~XSelections();
    XSelections(const XSelections&) = delete;
    XSelections& operator=(const XSelections&) = delete;

    // Takes the selection with this text. Raises std::runtime_error, with
    // the size of the text, when the server gives it to another program.
    void own(Selection which, std::string text);
    // The text while this program holds the selection; nothing once
    // another program has taken it (or never held).
    std::optional<std::string> ownedText(Selection which) const;
    // Whether a program holds the selection: ours with text, or another's,
    // which is not asked for its text.
    bool hasText(Selection which) const;
    // An X event for the selections (asked for, taken over, read by a
    // requestor); false for any other event.
    bool handle(const SDL_Event& event);

    // The most bytes that go to a requestor in one property.
    std::size_t singlePropertyLimit() const;

private:
    struct State;
    explicit XSelections(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace vclimgui
