// Panels, splitters, images and timers.
#pragma once

#include "vcl/Controls.h"
#include "vcl/StdCtrls.h"

class TPicture;

RTL_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace);

// A raised (or lowered) area holding other controls, with an optional
// caption. Aligned children share what the bevels and border leave.
class TPanel : public TCustomControl {
    RTL_CLASS(TPanel, TCustomControl)
public:
    explicit TPanel(TComponent* owner);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { FAlignment = alignment; }
    TBevelCut GetBevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut GetBevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut cut);
    int GetBevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width);
    int GetBorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width);

    void AdjustClientRect(TRect& rect) const override;

private:
    TAlignment FAlignment = taCenter;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
};

// A bar between two aligned controls; dragging it resizes the control that
// is aligned to the same side right next to it, keeping that control and the
// client-aligned one at least MinSize.
class TSplitter : public TGraphicControl {
    RTL_CLASS(TSplitter, TGraphicControl)
public:
    explicit TSplitter(TComponent* owner);
    bool GetBeveled() const { return FBeveled; }
    void SetBeveled(bool beveled) { FBeveled = beveled; }
    int GetMinSize() const { return FMinSize; }
    void SetMinSize(int size) { FMinSize = size < 1 ? 1 : size; }
    // The control it resizes, or null.
    TControl* ResizedControl() const;
    // Moves the splitter by `delta` pixels (right or down when positive).
    void DragBy(int delta);
    // imDragSplitter: X is the distance for a left or right splitter, Y for a top or bottom one.
    void HandleInput(const TInputMessage& message) override;
    // The horizontal-split cursor it starts with turns vertical for a top
    // or bottom splitter.
    TCursor CursorAt(int x, int y) const override;

    TNotifyEvent OnMoved;

private:
    bool FBeveled = false;
    int FMinSize = 30;
};

class TImage : public TGraphicControl {
    RTL_CLASS(TImage, TGraphicControl)
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;
    TPicture* GetPicture() const { return FPicture; }
    void SetPicture(TPicture* picture);
    // Takes the picture's size when the picture is set or read.
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    bool GetCenter() const { return FCenter; }
    void SetCenter(bool center) { FCenter = center; }
    bool GetStretch() const { return FStretch; }
    void SetStretch(bool stretch) { FStretch = stretch; }
    bool GetProportional() const { return FProportional; }
    void SetProportional(bool proportional) { FProportional = proportional; }
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool transparent) { FTransparent = transparent; }
    void Loaded() override;

private:
    void AdjustSize();
    TPicture* FPicture;
    bool FAutoSize = false;
    bool FCenter = false;
    bool FStretch = false;
    bool FProportional = false;
    bool FTransparent = false;
};

// Runs OnTimer every Interval milliseconds while enabled; the loop fires it
// when it is due (by the input source's clock).
class TTimer : public TComponent {
    RTL_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    int GetInterval() const { return FInterval; }
    void SetInterval(int interval);
    bool Running() const { return FEnabled && FInterval > 0; }

    TNotifyEvent OnTimer;

private:
    friend class TApplication;
    // Counts the interval from now.
    void Restart();
    void Timer();
    bool FEnabled = true;
    int FInterval = 1000;
    std::int64_t FDue = 0;
};
