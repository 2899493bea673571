// Layout of menus: the items of a form's menu bar, and the panels that drop
// down from it or pop up, with their entries. Drawing and hit-testing share
// it; only visible items take a place.
#pragma once

#include <vector>

#include "vcl/Menus.h"
#include "vclimgui/Rect.h"

class TCustomImageList;

namespace vclimgui {

struct MenuEntry {
    TMenuItem* item = nullptr;
    Rect rect;
};

// The items of a menu bar from its left; those that start past its right
// end are left out (a window narrower than its menu shows what fits).
std::vector<MenuEntry> layoutMenuBar(const TMenuItem& root, const Rect& bar, ImFont& font);

struct MenuPanel {
    TMenuItem* parent = nullptr;  // the entries are its sub-items
    TCustomImageList* images = nullptr;
    Rect bounds;
    std::vector<MenuEntry> entries;
    int textLeft = 0;      // from bounds.left: where captions start
    int shortcutLeft = 0;  // from bounds.left: where shortcut texts start

    const MenuEntry* entryAt(int x, int y) const;
    const MenuEntry* entryOf(const TMenuItem* item) const;
    // Moves the panel so that its top-left corner is at (x, y).
    void moveTo(int x, int y);
};

// The panel at (0, 0); the caller places it.
MenuPanel layoutMenuPanel(TMenuItem& parent, TCustomImageList* images, ImFont& font);

// Keeps the panel on a desktop of the given size, moving it left and up as
// far as needed (never past the top-left corner).
void keepOnDesktop(MenuPanel& panel, const Size& desktop);

// Items a panel can show: visible ones.
bool hasVisibleItems(const TMenuItem& item);
// What a click or Enter does with an item: choose it (enabled, not a line,
// nothing below it), or open its sub-menu.
bool isChoosable(const TMenuItem& item);
bool opensSubmenu(const TMenuItem& item);

}  // namespace vclimgui
