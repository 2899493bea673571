/*
 * Keeps menus as trees of items and records which popup menu is open and at what point. A TMenu
 * makes and deletes one root item; the entries hang below it, and an item deletes its children
 * along with itself. Insert, Remove, Popup and CloseOpenMenu call InvalidateDesktop rather than
 * draw anything themselves. A linked action feeds an item's properties through ActionChange, and
 * Click runs either that action or the item's own OnClick.
 */
#include "vcl/Menus.h"

#include <algorithm>
#include <cctype>

#include "rtl/SysUtils.h"
#include "vcl/ActnList.h"
#include "vcl/ImgList.h"

// A mark is dropped and the character after it kept, whatever it is, so a doubled ampersand leaves
// one: "Save && E&xit" gives "Save & Exit". A lone ampersand at the very end is dropped too.
AnsiString StripHotkey(const AnsiString& caption) {
    std::string text;
    const std::string& s = caption.str();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 1 < s.size()) ++i;
        else if (s[i] == '&') continue;
        text += s[i];
    }
    return text;
}

// Returns the first marked character in upper case, or 0 when there is none.
char GetHotkey(const AnsiString& caption) {
    const std::string& s = caption.str();
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '&') continue;
        // toupper is undefined for negative values, which a plain char above 127 can have, hence
        // the cast to unsigned char.
        if (s[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(s[i + 1])));
        // Steps over the second ampersand of a pair, which would otherwise pass for a mark: "R&&D
        // &x" gives 'X', not 'D'.
        ++i;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// TMenuItem

RTL_PUBLISHED(TMenuItem) {
    p.Property("Action", &TMenuItem::GetAction, &TMenuItem::SetAction);
    p.Property("Caption", &TMenuItem::GetCaption, &TMenuItem::SetCaption);
    p.Property("Checked", &TMenuItem::GetChecked, &TMenuItem::SetChecked).Default(false);
    p.Property("Default", &TMenuItem::GetDefault, &TMenuItem::SetDefault).Default(false);
    p.Property("Enabled", &TMenuItem::GetEnabled, &TMenuItem::SetEnabled).Default(true);
    p.Property("GroupIndex", &TMenuItem::GetGroupIndex, &TMenuItem::SetGroupIndex).Default(0);
    p.Property("Hint", &TMenuItem::GetHint, &TMenuItem::SetHint);
    p.Property("ImageIndex", &TMenuItem::GetImageIndex, &TMenuItem::SetImageIndex).Default(-1);
    p.Property("RadioItem", &TMenuItem::GetRadioItem, &TMenuItem::SetRadioItem).Default(false);
    p.Property("ShortCut", &TMenuItem::GetShortCut, &TMenuItem::SetShortCut).Default(0);
    p.Property("Visible", &TMenuItem::GetVisible, &TMenuItem::SetVisible).Default(true);
    p.Property("OnClick", &TMenuItem::OnClick, &TMenuItem::OnClick);
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

// The children go first; then the item leaves its parent's list, so that no parent keeps a pointer
// to a deleted item.
TMenuItem::~TMenuItem() {
    Clear();
    if (FParent) FParent->Remove(this);
}

TMenuItem* TMenuItem::GetItem(int index) const {
    if (index < 0 || index >= GetCount()) throw EListError(Format("Menu index out of range (%d)", index));
    return FItems[static_cast<std::size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto found = std::find(FItems.begin(), FItems.end(), item);
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(GetCount(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item) throw EInvalidOperation("No menu item to insert");
    // The walk starts at this item and climbs to the root, so it refuses the item itself and each
    // of its ancestors. A cycle would leave GetParentMenu climbing forever.
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p == item) throw EInvalidOperation("A menu item cannot hold itself");
    if (item->FParent) item->FParent->Remove(item);
    if (index < 0 || index > GetCount()) throw EListError(Format("Menu index out of range (%d)", index));
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    TControl::InvalidateDesktop();
}

// Only unlinks the item, without deleting it; null or another parent's item is ignored.
void TMenuItem::Remove(TMenuItem* item) {
    if (!item || item->FParent != this) return;
    std::erase(FItems, item);
    item->FParent = nullptr;
    TControl::InvalidateDesktop();
}

void TMenuItem::Delete(int index) { delete GetItem(index); }

// Each deleted child takes itself out of FItems through Remove, which is what ends the loop.
void TMenuItem::Clear() {
    while (!FItems.empty()) delete FItems.back();
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* item = this;
    while (item->FParent) item = item->FParent;
    return item->FMenu;
}

// Searches depth first, an item before its submenu, and skips a hidden item with all below it.
// Disabled items are still found; Click then does nothing for them.
TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
    // 0 stands for no shortcut and would match the first visible item without one.
    if (shortCut == 0) return nullptr;
    for (TMenuItem* item : FItems) {
        if (!item->FVisible) continue;
        if (item->FShortCut == shortCut) return item;
        if (TMenuItem* inner = item->FindShortCut(shortCut)) return inner;
    }
    return nullptr;
}

void TMenuItem::SetChecked(bool checked) {
    Change(FChecked, checked);
    // Checking a radio item unchecks its radio siblings of the same GroupIndex; unchecking one
    // leaves the others alone, so a group may have none checked.
    if (!checked || !FRadioItem || !FParent) return;
    for (TMenuItem* sibling : FParent->FItems)
        if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex)
            sibling->Change(sibling->FChecked, false);
}

void TMenuItem::Click() {
    if (!FEnabled) return;
    TBasicAction* action = GetAction();
    // The action runs when OnClick is empty or is the action's own OnExecute; a different OnClick
    // runs in its place.
    if (action && (!OnClick || OnClick == action->OnExecute)) ExecuteAction();
    else if (OnClick) OnClick(this);
}

void TMenuItem::ActionChange(const TActionChange& change) {
    const TActionState& a = change.Now();
    if (change.TakesText(&TActionState::Caption, FCaption, AnsiString())) SetCaption(a.Caption);
    if (change.TakesText(&TActionState::Hint, FHint, AnsiString())) SetHint(a.Hint);
    if (change.TakesText(&TActionState::ImageIndex, FImageIndex, TImageIndex(-1))) SetImageIndex(a.ImageIndex);
    if (change.TakesText(&TActionState::ShortCut, FShortCut, TShortCut(0))) SetShortCut(a.ShortCut);
    // Going through SetChecked keeps the radio rule: a check taken from the action also unchecks
    // the item's group.
    if (change.TakesState(&TActionState::Checked, FChecked, false)) SetChecked(a.Checked);
    if (change.TakesState(&TActionState::Enabled, FEnabled, true)) SetEnabled(a.Enabled);
    if (change.TakesState(&TActionState::Visible, FVisible, true)) SetVisible(a.Visible);
}

// A menu as parent puts the item under its root, an item as parent makes it a submenu entry, and
// other parents are ignored.
void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->GetItems()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
}

// ---------------------------------------------------------------------------
// Menus

RTL_PUBLISHED(TMenu) {
    p.Property("Images", &TMenu::GetImages, &TMenu::SetImages);
    p.Property("Items", &TMenu::GetItems);
}

// Only the root gets FMenu; GetParentMenu climbs there to find the menu.
TMenu::TMenu(TComponent* owner) : TComponent(owner), FItems(new TMenuItem(this)) { FItems->FMenu = this; }

TMenu::~TMenu() { delete FItems; }

void TMenu::SetImages(TCustomImageList* images) { ReplaceReference(this, FImages, images); }

void TMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Forgets a destroyed image list, so that FImages doesn't dangle.
    if (operation == opRemove && component == FImages) FImages = nullptr;
}

RTL_PUBLISHED(TMainMenu) {}

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

namespace {
// Not owned; the popup's destructor clears it if that popup is still open.
TPopupMenu* OpenPopup = nullptr;
TPoint OpenPopupPoint;
}  // namespace

RTL_PUBLISHED(TPopupMenu) {
    p.Property("Alignment", &TPopupMenu::GetAlignment, &TPopupMenu::SetAlignment).Default(paLeft);
    p.Property("AutoPopup", &TPopupMenu::GetAutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    p.Property("OnPopup", &TPopupMenu::OnPopup, &TPopupMenu::OnPopup);
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

TPopupMenu::~TPopupMenu() {
    if (OpenPopup == this) OpenPopup = nullptr;
}

void TPopupMenu::Popup(int x, int y) {
    // The handler runs before the menu is recorded as open, so it can still change the items.
    if (OnPopup) OnPopup(this);
    OpenPopup = this;
    OpenPopupPoint = {x, y};
    TControl::InvalidateDesktop();
}

void TPopupMenu::SetPopupComponent(TComponent* component) { FPopupComponent = component; }

TPopupMenu* TPopupMenu::OpenMenu() { return OpenPopup; }
// Keeps the last point after closing, so it means something only while OpenMenu is not null.
TPoint TPopupMenu::OpenPoint() { return OpenPopupPoint; }
void TPopupMenu::CloseOpenMenu() {
    if (OpenPopup) TControl::InvalidateDesktop();
    OpenPopup = nullptr;
}
