/*
 * Keeps the open menus as a chain in levels_, where each level's parent is an item of the level
 * above, and rebuilds panels_ from it so that both match index for index. The root is a bar item
 * when barForm_ is set, or the model's popup menu when popup_ is set. Pointer and key input
 * changes the chain and calls layout, or posts a message to the model and closes. sync checks the
 * chain against the model before laying it out again. Keys may be passed in only while a menu is
 * open, since their handling starts from the last level.
 */
#include "vclimgui/MenuTracker.h"

#include <algorithm>

#include "vclimgui/FormGeometry.h"
#include "vclimgui/KeyMap.h"
#include "vclimgui/MessagePoster.h"
#include "vclimgui/ModelFonts.h"

namespace vclimgui {

namespace {

// A sub-menu overlaps its parent panel's border.
constexpr int submenuOverlap = 3;

TCustomImageList* imagesOf(const TMenuItem& item) {
    const TMenu* menu = item.GetParentMenu();
    return menu ? menu->GetImages() : nullptr;
}

// Disabled items count too; null means there are no visible entries other than lines.
TMenuItem* firstEntry(const TMenuItem& parent) {
    for (int i = 0; i < parent.GetCount(); ++i)
        if (TMenuItem* item = parent.GetItem(i); item->GetVisible() && !item->IsLine()) return item;
    return nullptr;
}

bool isChildOf(const TMenuItem* item, const TMenuItem* parent) { return item && item->GetParent() == parent; }

}  // namespace

// Leaves dismissed_ alone, so a popup menu closed here stays remembered until the model has closed
// it as well.
void MenuTracker::reset() {
    levels_.clear();
    panels_.clear();
    barForm_ = nullptr;
    popup_ = nullptr;
}

// The message is only posted, so the model may still report the popup as open at the next sync;
// dismissed_ keeps it from being shown again then.
void MenuTracker::closeAll() {
    if (popup_) {
        poster_.post(InputMessage(TInputMessage::imCloseMenu, nullptr));
        dismissed_ = popup_;
    }
    reset();
}

// False means the root is gone and everything must close. A break further down only cuts the
// chain: if level 2 no longer fits, levels 0 and 1 stay open.
bool MenuTracker::levelsStillHold() {
    if (barForm_) {
        const TMainMenu* menu = barForm_->GetMenu();
        // Safe to read because barForm_ is set together with the first level, and that level goes
        // only through reset, which clears both.
        const TMenuItem* top = levels_.front().parent;
        if (!barForm_->GetVisible() || !Screen->AcceptsInput(barForm_) || !menu || !isChildOf(top, menu->GetItems()) ||
            !top->GetVisible() || !hasVisibleItems(*top))
            return false;
    }
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        Level& level = levels_[i];
        if (i > 0 && (!isChildOf(level.parent, levels_[i - 1].parent) || !opensSubmenu(*level.parent))) {
            levels_.resize(i);
            break;
        }
        if (level.highlighted && (!isChildOf(level.highlighted, level.parent) || !level.highlighted->GetVisible()))
            level.highlighted = nullptr;
    }
    return true;
}

void MenuTracker::sync(const Size& desktop) {
    desktop_ = desktop;
    TPopupMenu* open = TPopupMenu::OpenMenu();
    // As soon as the model reports another menu or none, the dismissal has served its purpose, and
    // the same menu can open again later.
    if (open != dismissed_) dismissed_ = nullptr;
    if (open && open != dismissed_) {
        // A newly opened popup replaces whatever was open, a bar's drop-down included. The reset
        // must come first, as it clears popup_.
        if (open != popup_) {
            reset();
            popup_ = open;
            levels_.push_back({open->GetItems()});
        }
    } else if (popup_) {
        reset();
    }
    // Must come before layout, which reads the form's menu through barEntries without checking
    // that it is still there.
    if (isOpen() && !levelsStillHold()) reset();
    layout();
}

std::vector<MenuEntry> MenuTracker::barEntries() const {
    if (!barForm_) return {};
    return layoutMenuBar(*barForm_->GetMenu()->GetItems(), formParts(*barForm_).menuBar, fonts_.systemFace());
}

void MenuTracker::layout() {
    panels_.clear();
    ImFont& font = fonts_.systemFace();
    const std::vector<MenuEntry> bar = barEntries();
    // Goes from the root down, because each sub-menu is placed against the panel above after that
    // one has been moved onto the desktop.
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        MenuPanel panel = layoutMenuPanel(*levels_[i].parent, imagesOf(*levels_[i].parent), font);
        const int width = panel.bounds.width();
        if (i > 0) {
            const MenuPanel& above = panels_.back();
            const MenuEntry* entry = above.entryOf(levels_[i].parent);
            // The parent item has no entry in the panel above, so this level and those below it
            // close.
            if (!entry) {
                levels_.resize(i);
                break;
            }
            int x = above.bounds.right - submenuOverlap;
            // No room at the right, so it opens to the left. On a desktop 400 wide, with the panel
            // above from 200 to 350 and a width of 120, x is 347 and would end at 467; it becomes
            // 200 - 120 + 3 = 83.
            if (x + width > desktop_.width) x = above.bounds.left - width + submenuOverlap;
            // Entries start three pixels below a panel's top, so the sub-menu's first entry lines
            // up with the entry that opened it.
            panel.moveTo(x, entry->rect.top - submenuOverlap);
        } else if (barForm_) {
            const auto entry =
                std::find_if(bar.begin(), bar.end(), [&](const MenuEntry& e) { return e.item == levels_[0].parent; });
            if (entry != bar.end()) panel.moveTo(entry->rect.left, formParts(*barForm_).menuBar.bottom);
        } else {
            const TPoint at = TPopupMenu::OpenPoint();
            const TPopupAlignment alignment = popup_->GetAlignment();
            // For a point at x 200 and a panel 120 wide, paRight starts it at 80, paCenter at 140,
            // and any other alignment at 200.
            const int x = alignment == paRight ? at.X - width : alignment == paCenter ? at.X - width / 2 : at.X;
            panel.moveTo(x, at.Y);
        }
        keepOnDesktop(panel, desktop_);
        panels_.push_back(std::move(panel));
    }
}

TMenuItem* MenuTracker::highlighted(std::size_t level) const {
    return level < levels_.size() ? levels_[level].highlighted : nullptr;
}

void MenuTracker::openBarItem(TCustomForm& form, TMenuItem& item, bool fromKeyboard) {
    // Taken before reset clears it, so that an open popup counts as dismissed and the next sync
    // does not bring it back over the drop-down.
    TPopupMenu* popup = popup_;
    reset();
    if (popup) dismissed_ = popup;
    poster_.post(InputMessage(TInputMessage::imChooseMenu, &item));
    if (!opensSubmenu(item)) return;
    barForm_ = &form;
    levels_.push_back({&item, fromKeyboard ? firstEntry(item) : nullptr});
    layout();
}

void MenuTracker::switchBarItem(TMenuItem& item, bool fromKeyboard) {
    // Needs an open drop-down. openBarItem gets the form itself, so the reset that nulls barForm_
    // does not affect its argument.
    if (item.GetEnabled() && item.GetVisible()) openBarItem(*barForm_, item, fromKeyboard);
}

void MenuTracker::stepBarItem(int direction) {
    std::vector<MenuEntry> bar = barEntries();
    // The arrow keys step only over items that can open, so disabled ones and those with nothing
    // below them are skipped.
    std::erase_if(bar, [](const MenuEntry& e) { return !opensSubmenu(*e.item); });
    if (bar.empty()) return;
    const auto current = std::find_if(bar.begin(), bar.end(), [&](const MenuEntry& e) { return e.item == barItem(); });
    const int count = static_cast<int>(bar.size());
    const int at = current == bar.end() ? 0 : static_cast<int>(current - bar.begin());
    // Adding count keeps the index from going negative: with four items, a step of -1 from 0 gives
    // (0 - 1 + 4) % 4 = 3.
    switchBarItem(*bar[static_cast<std::size_t>((at + direction + count) % count)].item, true);
}

// Finds the level that lists the item, drops everything deeper and adds the item's own level. Does
// nothing if no open level lists it. Unlike opening a bar item, it posts no message.
void MenuTracker::openSubmenu(TMenuItem& item, bool highlightFirst) {
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        if (levels_[i].parent != item.GetParent()) continue;
        levels_.resize(i + 1);
        levels_[i].highlighted = &item;
        levels_.push_back({&item, highlightFirst ? firstEntry(item) : nullptr});
        layout();
        return;
    }
}

void MenuTracker::choose(TMenuItem& item) {
    poster_.post(InputMessage(TInputMessage::imChooseMenu, &item));
    // The model closes its popup menu as it takes the choice.
    if (popup_) dismissed_ = popup_;
    reset();
}

// An item that is disabled or a line meets neither test, and the menu stays open as it was.
void MenuTracker::activate(TMenuItem& item) {
    if (opensSubmenu(item)) openSubmenu(item, true);
    else if (isChoosable(item)) choose(item);
}

// Searches the deepest panel first, since sub-menus overlap the panels that opened them. A line or
// border in that panel gives null rather than what lies beneath it.
TMenuItem* MenuTracker::itemAt(int x, int y) const {
    for (auto panel = panels_.rbegin(); panel != panels_.rend(); ++panel) {
        if (!panel->bounds.contains(x, y)) continue;
        const MenuEntry* entry = panel->entryAt(x, y);
        return entry && !entry->item->IsLine() ? entry->item : nullptr;
    }
    for (const MenuEntry& e : barEntries())
        if (e.rect.contains(x, y)) return e.item;
    return nullptr;
}

void MenuTracker::pointerMoved(int x, int y) {
    for (std::size_t i = panels_.size(); i-- > 0;) {
        if (!panels_[i].bounds.contains(x, y)) continue;
        const MenuEntry* entry = panels_[i].entryAt(x, y);
        TMenuItem* item = entry && !entry->item->IsLine() ? entry->item : nullptr;
        // Over a line or the border, the highlight and open sub-menus stay as they are.
        if (!item) return;
        levels_[i].highlighted = item;
        // Without this test each move over the parent entry would reopen its sub-menu and lose the
        // highlight and deeper levels in it.
        const bool submenuShown = i + 1 < levels_.size() && levels_[i + 1].parent == item;
        if (opensSubmenu(*item) && !submenuShown) return openSubmenu(*item, false);
        // The pointer is on an entry that opens nothing, so sub-menus opened from its neighbours
        // close.
        if (!opensSubmenu(*item) && levels_.size() > i + 1) {
            levels_.resize(i + 1);
            layout();
        }
        return;
    }
    // With a drop-down open, moving along the bar switches to the item under the pointer; a popup
    // menu has no bar to follow.
    if (!barForm_) return;
    for (const MenuEntry& e : barEntries())
        if (e.rect.contains(x, y) && e.item != barItem() && opensSubmenu(*e.item)) return switchBarItem(*e.item, false);
}

void MenuTracker::pointerPressed(int x, int y) {
    for (const MenuPanel& panel : panels_)
        if (panel.bounds.contains(x, y)) return;  // chosen on release
    if (barForm_)
        for (const MenuEntry& e : barEntries())
            if (e.rect.contains(x, y)) {
                // Pressing the open bar item again closes it. A press on another one that is
                // disabled changes nothing, yet still does not count as a click elsewhere.
                if (e.item == barItem()) reset();
                else switchBarItem(*e.item, false);
                return;
            }
    closeAll();
}

// A release outside the panels is ignored, so letting go of the button over the bar item just
// pressed leaves its drop-down open.
void MenuTracker::pointerReleased(int x, int y) {
    for (auto panel = panels_.rbegin(); panel != panels_.rend(); ++panel) {
        if (!panel->bounds.contains(x, y)) continue;
        // Activating may rebuild or clear panels_, which leaves the iterator and the entry
        // invalid; hence the return right after.
        if (const MenuEntry* entry = panel->entryAt(x, y)) activate(*entry->item);
        return;
    }
}

void MenuTracker::moveHighlight(int direction) {
    Level& level = levels_.back();
    std::vector<TMenuItem*> entries;
    for (int i = 0; i < level.parent->GetCount(); ++i)
        if (TMenuItem* item = level.parent->GetItem(i); item->GetVisible() && !item->IsLine()) entries.push_back(item);
    if (entries.empty()) return;
    const auto at = std::find(entries.begin(), entries.end(), level.highlighted);
    const int count = static_cast<int>(entries.size());
    // Without a highlight, down starts at the first entry and up at the last. Otherwise it wraps:
    // from the last of three, down gives (2 + 1 + 3) % 3 = 0.
    const int next = at == entries.end() ? (direction > 0 ? 0 : count - 1)
                                         : (static_cast<int>(at - entries.begin()) + direction + count) % count;
    level.highlighted = entries[static_cast<std::size_t>(next)];
}

void MenuTracker::keyPressed(std::uint16_t key) {
    TMenuItem* current = levels_.back().highlighted;
    switch (key) {
    case VK_ESCAPE:
        // Esc goes back one level at a time and closes the menu only from the first.
        if (levels_.size() > 1) {
            levels_.pop_back();
            layout();
        } else {
            closeAll();
        }
        return;
    case VK_MENU:
    case VK_F10: return closeAll();
    case VK_UP: return moveHighlight(-1);
    case VK_DOWN: return moveHighlight(1);
    case VK_RIGHT:
        // Right opens the highlighted sub-menu if there is one, and otherwise moves to the next
        // bar item; in a popup menu it then does nothing.
        if (current && opensSubmenu(*current)) return openSubmenu(*current, true);
        if (barForm_) stepBarItem(1);
        return;
    case VK_LEFT:
        if (levels_.size() > 1) {
            levels_.pop_back();
            layout();
        } else if (barForm_) {
            stepBarItem(-1);
        }
        return;
    case VK_RETURN:
    case VK_SPACE:
        if (current) activate(*current);
        return;
    default: break;
    }
    // Other keys are matched against the hotkeys of the deepest level alone, and the first visible
    // match is activated.
    const TMenuItem* parent = levels_.back().parent;
    for (int i = 0; i < parent->GetCount(); ++i) {
        TMenuItem* item = parent->GetItem(i);
        if (item->GetVisible() && GetHotkey(item->GetCaption()) == static_cast<char>(key)) return activate(*item);
    }
}

// Compares addresses only and does not read the component. If the open chain holds it, everything
// closes, since the levels and panels keep plain pointers.
void MenuTracker::forget(const TComponent* component) {
    if (component == dismissed_) dismissed_ = nullptr;
    bool held = component == barForm_ || component == popup_;
    for (const Level& level : levels_) held = held || component == level.parent || component == level.highlighted;
    if (held) reset();
}

}  // namespace vclimgui
