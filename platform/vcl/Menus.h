// Menus: the main menu of a form, popup menus and their items. A menu item
// bound to an action takes its caption, hint, image, shortcut, enabled and
// checked state and executes it.
#pragma once

#include <vector>

#include "rtl/ObjectWatch.h"
#include "vcl/Controls.h"

class TMenu;
class TCustomImageList;

// The caption without its access-letter marks: "&Filter" gives "Filter", "&&" an "&".
AnsiString StripHotkey(const AnsiString& caption);
// The access letter of a caption, upper case, or 0.
char GetHotkey(const AnsiString& caption);

constexpr const char* cLineCaption = "-";

class TMenuItem : public TComponent, public TActionClient {
    RTL_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* owner);
    // Takes its sub-items with it, whoever owns them.
    ~TMenuItem() override;

    const AnsiString& GetCaption() const { return FCaption; }
    void SetCaption(const AnsiString& caption) { Change(FCaption, caption); }
    bool IsLine() const { return FCaption == cLineCaption; }
    const AnsiString& GetHint() const { return FHint; }
    void SetHint(const AnsiString& hint) { FHint = hint; }
    TShortCut GetShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut shortCut) { Change(FShortCut, shortCut); }
    bool GetChecked() const { return FChecked; }
    // Checking a radio item unchecks the other radio items of its group
    // among its siblings; their actions keep their state.
    void SetChecked(bool checked);
    bool GetRadioItem() const { return FRadioItem; }
    void SetRadioItem(bool radio) { Change(FRadioItem, radio); }
    std::uint8_t GetGroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(std::uint8_t index) { FGroupIndex = index; }
    TImageIndex GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(TImageIndex index) { Change(FImageIndex, index); }
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { Change(FEnabled, enabled); }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool visible) { Change(FVisible, visible); }
    bool GetDefault() const { return FDefault; }
    void SetDefault(bool isDefault) { Change(FDefault, isDefault); }
    void SetAction(TBasicAction* action) { BindAction(action, IsLoading()); }

    int GetCount() const { return static_cast<int>(FItems.size()); }
    TMenuItem* GetItem(int index) const;  // raises EListError out of range
    int IndexOf(const TMenuItem* item) const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    void Delete(int index);  // frees the item
    void Clear();            // frees every sub-item
    TMenuItem* GetParent() const { return FParent; }
    // The menu at the top of the parent chain, or null.
    TMenu* GetParentMenu() const;
    // This item or one below it that carries the shortcut (visible items only), or null.
    TMenuItem* FindShortCut(TShortCut shortCut);

    // Runs OnClick, or the action when OnClick is not a handler of its own.
    // An item with sub-items runs its own OnClick too (opening a top-level
    // menu does that). A disabled item does nothing.
    virtual void Click();

    void SetParentComponent(TComponent* parent) override;
    bool HasParent() const override { return true; }

    TNotifyEvent OnClick;

protected:
    void ActionChange(const TActionChange& change) override;

private:
    friend class TMenu;
    // What the menus show changed: the renderer draws a frame for it.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        TControl::InvalidateDesktop();
    }
    AnsiString FCaption;
    AnsiString FHint;
    TShortCut FShortCut = TShortCut(0);
    bool FChecked = false;
    bool FRadioItem = false;
    std::uint8_t FGroupIndex = 0;
    TImageIndex FImageIndex = TImageIndex(-1);
    bool FEnabled = true;
    bool FVisible = true;
    bool FDefault = false;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr;  // set on the root item of a menu
    std::vector<TMenuItem*> FItems;
};

class TMenu : public TComponent {
    RTL_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;
    // The unnamed root item whose sub-items are the menu's items.
    TMenuItem* GetItems() const { return FItems; }
    TCustomImageList* GetImages() const { return FImages; }
    void SetImages(TCustomImageList* images);
    TMenuItem* FindShortCut(TShortCut shortCut) const { return FItems->FindShortCut(shortCut); }

    void Notification(TComponent* component, TOperation operation) override;

private:
    TMenuItem* FItems;
    TCustomImageList* FImages = nullptr;
};

class TMainMenu : public TMenu {
    RTL_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* owner);
};

RTL_ENUM(TPopupAlignment, paLeft, paRight, paCenter);

// Popup menus stay open in the model until an item is chosen or the menu is
// dismissed; one is open at a time, and the renderer draws it at its point.
class TPopupMenu : public TMenu {
    RTL_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    // Runs OnPopup, then opens the menu at (x, y) on the desktop.
    virtual void Popup(int x, int y);
    // The control whose right click opened it.
    TComponent* GetPopupComponent() const { return FPopupComponent.get(); }
    void SetPopupComponent(TComponent* component);
    bool GetAutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool autoPopup) { FAutoPopup = autoPopup; }
    TPopupAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment alignment) { FAlignment = alignment; }

    // The open popup menu and where it opened; null when none is open.
    static TPopupMenu* OpenMenu();
    static TPoint OpenPoint();
    // Closes the open popup menu, if any.
    static void CloseOpenMenu();

    TNotifyEvent OnPopup;

private:
    // Often the control whose PopupMenu this is: a free notification of its
    // own would share that pair's, so it is watched instead.
    TObjectWatch<TComponent> FPopupComponent;
    bool FAutoPopup = true;
    TPopupAlignment FAlignment = paLeft;
};
