// The keyboard on the desktop: every key press goes to the active form as
// imKey (Enter, Esc and Tab too: the model decides what they do), typed text
// as imText. An open menu takes the keys instead; Alt with an access letter
// of the menu bar, or F10, opens a drop-down.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace vclimgui {

class MenuTracker;
class MessagePoster;
class ToolTips;

class KeyboardInput {
public:
    KeyboardInput(MenuTracker& menus, MessagePoster& poster, ToolTips& tips)
        : menus_(menus), poster_(poster), tips_(tips) {}

    // Key-down and text events; others are ignored.
    void handle(const SDL_Event& event);

private:
    void keyDown(const SDL_KeyboardEvent& key);
    bool opensMenuBar(std::uint16_t key, std::uint32_t shift);

    MenuTracker& menus_;
    MessagePoster& poster_;
    ToolTips& tips_;
    // The text of a key pressed with Ctrl or Alt is a command, not typing.
    bool commandKey_ = false;
};

}  // namespace vclimgui
