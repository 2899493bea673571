// Pointing at controls to pick one, on any form of the application, as a
// viewer of live objects does to answer "what is this?". In pick mode the
// picker has the pointer and the keys: the control under the pointer is
// outlined with its class, name and size, the cursor is a cross-hair, a
// click picks the control (its handlers never run), a right click lists
// every control under the pointer to pick from, and Esc ends pick mode.
// Outside pick mode a click or right click with Ctrl+Shift held does the
// same at once. Forms below a modal one are no obstacle (the picker is the
// application's input capture while it lives), disabled controls are
// pickable, and a control freed meanwhile is forgotten at once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "vcl/Forms.h"
#include "vcl/Overlay.h"

class TPopupMenu;

class TControlPicker : private TInputCapture {
public:
    TControlPicker();
    // Ends pick mode and gives the input capture back.
    ~TControlPicker() override;
    TControlPicker(const TControlPicker&) = delete;
    TControlPicker& operator=(const TControlPicker&) = delete;

    void Start();
    // Ends pick mode without a pick.
    void Cancel();
    bool Picking() const { return FCursor.has_value(); }
    // What the pointer is on in pick mode, or null.
    TControl* GetHovered() const { return FOutline.GetControl(); }
    // The popup of the controls under the pointer, while it is open.
    TPopupMenu* GetControlsMenu() const;

    // Run once pick mode has ended with a control picked.
    std::function<void(TControl* control)> OnPick;
    // Run when pick mode ends without a pick (Esc).
    std::function<void()> OnCancel;

private:
    bool CapturesPointer(TShiftState shift) const override;
    bool TakeInput(const TInputMessage& message) override;
    bool TakeInPickMode(const TInputMessage& message);
    void Hover(std::optional<TPoint> point);
    void Pick(TControl* control);
    void End();
    void OpenControlsMenu(TPoint point);
    void ChooseFromMenu(const TComponent* item);
    void ForgetMenu();

    TInputCapture* FCaptureBefore;
    TControlOutline FOutline{osPointer};
    std::optional<TScreenCursor> FCursor;  // the cross-hair, while picking
    std::unique_ptr<TPopupMenu> FMenu;
    // An item's control, null once freed; kept as the base that destruction
    // notices name.
    std::vector<TComponent*> FMenuControls;
    TListenerHandle FListener;  // hears of destructions while the menu lists controls
};
