// Tool bars: a row of tool buttons, usually bound to actions, laid out left
// to right in the order they were added.
#pragma once

#include "vcl/Controls.h"

class TCustomImageList;
class TToolBar;

RTL_ENUM(TToolButtonStyle, tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider);

class TToolButton : public TGraphicControl {
    RTL_CLASS(TToolButton, TGraphicControl)
public:
    explicit TToolButton(TComponent* owner);
    TToolButtonStyle GetStyle() const { return FStyle; }
    // A separator (or divider) is 8 wide unless it is given a width.
    void SetStyle(TToolButtonStyle style);
    bool IsSeparator() const { return FStyle == tbsSeparator || FStyle == tbsDivider; }
    TImageIndex GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(TImageIndex index);
    // Drawn pressed: the action's Checked state, or a check button's own.
    bool GetDown() const { return FDown; }
    void SetDown(bool down);
    TToolBar* GetToolBar() const;

    // Executes the action; a check button without one toggles Down.
    void Click() override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;

protected:
    void ActionChange(const TActionChange& change) override;

private:
    void Relayout();
    TToolButtonStyle FStyle = tbsButton;
    TImageIndex FImageIndex = TImageIndex(-1);
    bool FDown = false;
};

class TToolBar : public TWinControl {
    RTL_CLASS(TToolBar, TWinControl)
public:
    // Buttons sit this far below the top edge; an auto-sized bar is as high
    // as a button and twice this.
    static constexpr int ButtonMargin = 1;

    explicit TToolBar(TComponent* owner);
    bool GetFlat() const { return FFlat; }
    void SetFlat(bool flat) { FFlat = flat; }
    TCustomImageList* GetImages() const { return FImages; }
    void SetImages(TCustomImageList* images);
    int GetButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int width);
    int GetButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int height);
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    bool GetShowCaptions() const { return FShowCaptions; }
    void SetShowCaptions(bool show) { FShowCaptions = show; }
    int GetIndent() const { return FIndent; }
    void SetIndent(int indent);

    int GetButtonCount() const;
    TToolButton* GetButton(int index) const;  // raises EListError out of range
    // Puts every visible button in its place: separators their own width,
    // the others ButtonWidth by ButtonHeight.
    void LayoutButtons();

    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

protected:
    void ControlListChanged() override { LayoutButtons(); }

private:
    bool FFlat = false;
    TCustomImageList* FImages = nullptr;
    int FButtonWidth = 23;
    int FButtonHeight = 22;
    bool FAutoSize = false;
    bool FShowCaptions = false;
    int FIndent = 0;
    bool FLayingOut = false;
};
