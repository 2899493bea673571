// Actions: commands that menu items, tool buttons and controls are bound to.
// An action carries the caption, hint, image, shortcut, enabled and checked
// state its clients show; executing a client executes the action with the
// action as sender. Nothing checks itself: handlers set Checked.
#pragma once

#include <vector>

#include "vcl/Controls.h"

class TCustomActionList;
class TCustomImageList;

class TBasicAction : public TComponent {
    RTL_CLASS(TBasicAction, TComponent)
public:
    explicit TBasicAction(TComponent* owner);
    ~TBasicAction() override;

    // Runs OnExecute with the action as sender; false when it has none.
    virtual bool Execute();
    // Runs OnUpdate; false when it has none.
    virtual bool Update();
    int GetClientCount() const { return static_cast<int>(FClients.size()); }

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

protected:
    // Tells every client of a change from `before`.
    void ClientsChanged(const TActionState& now, const TActionState& before);
    virtual const TActionState* State() const { return nullptr; }

private:
    friend class TActionClient;
    std::vector<TActionClient*> FClients;
};

// An action kept in an action list, under a category.
class TContainedAction : public TBasicAction {
    RTL_CLASS(TContainedAction, TBasicAction)
public:
    explicit TContainedAction(TComponent* owner);
    ~TContainedAction() override;

    TCustomActionList* GetActionList() const { return FActionList; }
    void SetActionList(TCustomActionList* list);
    // Its position in the list; -1 outside one.
    int GetIndex() const;
    const AnsiString& GetCategory() const { return FCategory; }
    void SetCategory(const AnsiString& category) { FCategory = category; }

    void SetParentComponent(TComponent* parent) override;
    bool HasParent() const override { return true; }

private:
    TCustomActionList* FActionList = nullptr;
    AnsiString FCategory;
};

class TCustomAction : public TContainedAction {
    RTL_CLASS(TCustomAction, TContainedAction)
public:
    explicit TCustomAction(TComponent* owner);

    const AnsiString& GetCaption() const { return FState.Caption; }
    void SetCaption(const AnsiString& caption);
    const AnsiString& GetHint() const { return FState.Hint; }
    void SetHint(const AnsiString& hint);
    bool GetChecked() const { return FState.Checked; }
    // Checking an action of a group (GroupIndex > 0) unchecks the others of
    // that group in its list.
    void SetChecked(bool checked);
    bool GetEnabled() const { return FState.Enabled; }
    void SetEnabled(bool enabled);
    bool GetVisible() const { return FState.Visible; }
    void SetVisible(bool visible);
    TImageIndex GetImageIndex() const { return FState.ImageIndex; }
    void SetImageIndex(TImageIndex index);
    TShortCut GetShortCut() const { return FState.ShortCut; }
    void SetShortCut(TShortCut shortCut);
    int GetGroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int index);
    int GetHelpContext() const { return FHelpContext; }
    void SetHelpContext(int context) { FHelpContext = context; }

    // Updates first; a disabled action does not run.
    bool Execute() override;

protected:
    const TActionState* State() const override { return &FState; }

private:
    template <class F>
    void Change(F change);
    TActionState FState;
    int FGroupIndex = 0;
    int FHelpContext = 0;
};

class TAction : public TCustomAction {
    RTL_CLASS(TAction, TCustomAction)
public:
    explicit TAction(TComponent* owner);
};

class TCustomActionList : public TComponent {
    RTL_CLASS(TCustomActionList, TComponent)
public:
    explicit TCustomActionList(TComponent* owner);
    ~TCustomActionList() override;

    int GetActionCount() const { return static_cast<int>(FActions.size()); }
    TContainedAction* GetAction(int index) const;  // raises EListError out of range
    TCustomImageList* GetImages() const { return FImages; }
    void SetImages(TCustomImageList* images);
    // The first enabled action in list order that carries the shortcut, or
    // null: a disabled command leaves its key to whatever else takes it.
    TCustomAction* FindShortCut(TShortCut shortCut) const;
    // Runs OnUpdate of every action.
    void UpdateActions();

    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TContainedAction;
    std::vector<TContainedAction*> FActions;
    TCustomImageList* FImages = nullptr;
};

class TActionList : public TCustomActionList {
    RTL_CLASS(TActionList, TCustomActionList)
public:
    explicit TActionList(TComponent* owner);
};
