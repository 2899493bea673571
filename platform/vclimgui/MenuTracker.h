// The menus open on the desktop: a drop-down of a form's menu bar (the
// renderer's own state) or the popup menu the model says is open, each with
// the sub-menus opened below it. While one is open it takes the pointer and
// the keys: hovering highlights and opens sub-menus, a click or Enter
// chooses (imChooseMenu), Esc or a click elsewhere closes (a popup menu
// through imCloseMenu).
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vclimgui/MenuGeometry.h"

namespace vclimgui {

class MessagePoster;
class ModelFonts;

class MenuTracker {
public:
    MenuTracker(ModelFonts& fonts, MessagePoster& poster) : fonts_(fonts), poster_(poster) {}

    // Follows the model (a popup menu it opened or closed, a form that went
    // away or stopped taking input) and lays the panels out again.
    void sync(const Size& desktop);
    bool isOpen() const { return !levels_.empty(); }

    // Opens the drop-down of a menu-bar item and posts the item's choice
    // (which runs its OnClick); an item with nothing below it is only
    // chosen. From the keyboard the first entry is highlighted.
    void openBarItem(TCustomForm& form, TMenuItem& item, bool fromKeyboard);
    void closeAll();

    void pointerMoved(int x, int y);
    void pointerPressed(int x, int y);
    void pointerReleased(int x, int y);
    void keyPressed(std::uint16_t key);

    // The entry or menu-bar item under a point, if any.
    TMenuItem* itemAt(int x, int y) const;

    const std::vector<MenuPanel>& panels() const { return panels_; }
    TMenuItem* highlighted(std::size_t level) const;
    // The form whose menu bar has a drop-down open, and its item.
    TCustomForm* barForm() const { return barForm_; }
    TMenuItem* barItem() const { return barForm_ ? levels_.front().parent : nullptr; }

    void forget(const TComponent* component);

private:
    struct Level {
        TMenuItem* parent = nullptr;
        TMenuItem* highlighted = nullptr;
    };

    void reset();
    bool levelsStillHold();
    void layout();
    std::vector<MenuEntry> barEntries() const;
    void switchBarItem(TMenuItem& item, bool fromKeyboard);
    void stepBarItem(int direction);
    void openSubmenu(TMenuItem& item, bool highlightFirst);
    void activate(TMenuItem& item);
    void choose(TMenuItem& item);
    void moveHighlight(int direction);

    ModelFonts& fonts_;
    MessagePoster& poster_;
    Size desktop_;
    std::vector<Level> levels_;
    std::vector<MenuPanel> panels_;
    TCustomForm* barForm_ = nullptr;
    TPopupMenu* popup_ = nullptr;
    // Closed here while the model has not heard yet.
    TPopupMenu* dismissed_ = nullptr;
};

}  // namespace vclimgui
