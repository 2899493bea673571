/*
 * Translates SDL key codes and modifier masks into the model's numbers. virtualKey computes the
 * contiguous runs (letters, digits, F1 to F12, keypad 1 to 9) by offset and looks up the rest in a
 * table.
 */
#include "vclimgui/KeyMap.h"

#include "vcl/Controls.h"

namespace vclimgui {

namespace {

// Several SDL keys may share one code, as left and right Shift do, so the table cannot be read
// backwards to a single key.
struct KeyPair {
    SDL_Keycode sdl;
    std::uint16_t vk;
};

// Codes without a name in the model are the classic numbers.
constexpr KeyPair namedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
    {SDLK_APPLICATION, VK_APPS},
};

}  // namespace

std::uint16_t virtualKey(SDL_Keycode key) {
    // SDL names letter keys by their lowercase character while the model uses the capital: SDLK_c
    // is 2 past SDLK_a and gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::uint16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<std::uint16_t>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<std::uint16_t>(VK_F1 + (key - SDLK_F1));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<std::uint16_t>(97 + (key - SDLK_KP_1));  // VK_NUMPAD1..
    // SDL numbers keypad 0 after keypad 9, so it falls outside the run above and needs its own
    // test.
    if (key == SDLK_KP_0) return 96;
    for (const KeyPair& pair : namedKeys)
        if (pair.sdl == key) return pair.vk;
    return 0;
}

// Each mask covers the left and right key alike. The result is plain bits that a message can carry
// and TShiftState::FromBits turns back into a set.
std::uint32_t shiftBits(Uint16 modifiers) {
    TShiftState shift;
    if (modifiers & KMOD_SHIFT) shift << ssShift;
    if (modifiers & KMOD_CTRL) shift << ssCtrl;
    if (modifiers & KMOD_ALT) shift << ssAlt;
    return shift.Bits();
}

}  // namespace vclimgui
