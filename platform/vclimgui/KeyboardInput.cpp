/*
 * Routes SDL keyboard events to the open menu, the menu bar or the model, in that order of
 * precedence. A key-down also records in commandKey_ whether the text event that may follow it is
 * typing, so events must be handled in the order SDL delivers them.
 */
#include "vclimgui/KeyboardInput.h"

#include "vcl/Forms.h"
#include "vclimgui/KeyMap.h"
#include "vclimgui/MenuGeometry.h"
#include "vclimgui/MenuTracker.h"
#include "vclimgui/MessagePoster.h"
#include "vclimgui/ToolTips.h"

namespace vclimgui {

void KeyboardInput::handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) return keyDown(event.key);
    if (event.type != SDL_TEXTINPUT || menus_.isOpen() || commandKey_) return;
    poster_.post(TextMessage(event.text.text));
}

void KeyboardInput::keyDown(const SDL_KeyboardEvent& key) {
    const std::uint16_t vk = virtualKey(key.keysym.sym);
    // A key without a code ends here: it hides no tip, reaches no menu and leaves commandKey_ as
    // it was.
    if (!vk) return;
    const std::uint32_t shift = shiftBits(key.keysym.mod);
    // Right Alt is AltGr on many layouts: it types.
    commandKey_ = (key.keysym.mod & (KMOD_CTRL | KMOD_LALT)) != 0;
    tips_.hide();
    if (menus_.isOpen()) return menus_.keyPressed(vk);
    if (opensMenuBar(vk, shift)) return;
    poster_.post(KeyMessage(nullptr, vk, shift));
}

bool KeyboardInput::opensMenuBar(std::uint16_t key, std::uint32_t shift) {
    const TShiftState state = TShiftState::FromBits(shift);
    // Equality asks for Alt alone, so Ctrl+Alt or Shift+Alt with a letter does not open the bar.
    const bool altLetter = state == TShiftState{ssAlt} && key >= '0' && key <= 'Z';
    const bool f10 = state.Empty() && key == VK_F10;
    TCustomForm* form = Screen->GetActiveForm();
    if ((!altLetter && !f10) || !form || !form->GetMenu()) return false;
    const TMenuItem* bar = form->GetMenu()->GetItems();
    for (int i = 0; i < bar->GetCount(); ++i) {
        TMenuItem* item = bar->GetItem(i);
        if (!item->GetVisible() || !item->GetEnabled()) continue;
        // F10 takes the first visible, enabled item that has a submenu; Alt takes the first whose
        // caption hotkey matches.
        if (f10 ? opensSubmenu(*item) : GetHotkey(item->GetCaption()) == static_cast<char>(key)) {
            menus_.openBarItem(*form, *item, true);
            return true;
        }
    }
    // False lets keyDown post the key to the model as an ordinary press.
    return false;
}

}  // namespace vclimgui
