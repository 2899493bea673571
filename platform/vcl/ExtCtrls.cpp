/*
 * Insets the area a panel's children align in, drags the neighbour of a splitter, fits an image to
 * its picture and works out when a timer is next due. Setters that affect the layout or the count
 * store their value and then redo it. The splitter keeps no pointer to its neighbour but finds it
 * anew, by touching edges, for each drag. A timer is registered with Application from its
 * constructor to its destructor, so Application must exist all that time.
 */
#include "vcl/ExtCtrls.h"

#include <algorithm>

#include "vcl/Forms.h"

// ---------------------------------------------------------------------------
// TPanel

RTL_PUBLISHED(TPanel) {
    p.Property("Alignment", &TPanel::GetAlignment, &TPanel::SetAlignment).Default(taCenter);
    p.Property("BevelInner", &TPanel::GetBevelInner, &TPanel::SetBevelInner).Default(bvNone);
    p.Property("BevelOuter", &TPanel::GetBevelOuter, &TPanel::SetBevelOuter).Default(bvRaised);
    p.Property("BevelWidth", &TPanel::GetBevelWidth, &TPanel::SetBevelWidth).Default(1);
    p.Property("BorderWidth", &TPanel::GetBorderWidth, &TPanel::SetBorderWidth).Default(0);
}

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

// Going to or from bvNone changes the inset that AdjustClientRect takes off, so the children are
// laid out again.
void TPanel::SetBevelInner(TBevelCut cut) {
    FBevelInner = cut;
    AlignControls();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    FBevelOuter = cut;
    AlignControls();
}

void TPanel::SetBevelWidth(int width) {
    FBevelWidth = std::max(width, 1);
    AlignControls();
}

void TPanel::SetBorderWidth(int width) {
    FBorderWidth = std::max(width, 0);
    AlignControls();
}

// A cut other than bvNone, bvSpace included, costs one BevelWidth. With BorderWidth 3, BevelWidth
// 2 and both bevels set, the inset is 3 + 2 + 2 = 7 on each side.
void TPanel::AdjustClientRect(TRect& rect) const {
    int inset = FBorderWidth + (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0);
    // In a rect narrower than two insets the far edge stops at the near one: 0 to 10 with inset 7
    // becomes 7 to 7, empty but not inverted.
    rect = {rect.Left + inset, rect.Top + inset, std::max(rect.Right - inset, rect.Left + inset),
            std::max(rect.Bottom - inset, rect.Top + inset)};
}

// ---------------------------------------------------------------------------
// TSplitter

RTL_PUBLISHED(TSplitter) {
    p.Property("Align", &TSplitter::GetAlign, &TSplitter::SetAlign).Default(alLeft);
    p.Property("Beveled", &TSplitter::GetBeveled, &TSplitter::SetBeveled).Default(false);
    p.Property("Cursor", &TSplitter::GetCursor, &TSplitter::SetCursor).Default(crHSplit);
    p.Property("MinSize", &TSplitter::GetMinSize, &TSplitter::SetMinSize).Default(30);
    p.Property("OnMoved", &TSplitter::OnMoved, &TSplitter::OnMoved);
}

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    SetCursor(crHSplit);
    SetParentColor(true);
}

TCursor TSplitter::CursorAt(int x, int y) const {
    const TCursor own = TGraphicControl::CursorAt(x, y);
    const bool acrossY = GetAlign() == alTop || GetAlign() == alBottom;
    return own == crHSplit && acrossY ? crVSplit : own;
}

// The neighbour must touch the splitter exactly: for alLeft, a control spanning 0 to 100 matches a
// splitter whose Left is 100. A gap of one pixel gives null.
TControl* TSplitter::ResizedControl() const {
    TWinControl* parent = GetParent();
    if (!parent) return nullptr;
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        TControl* c = parent->GetControl(i);
        if (c == this || !c->GetVisible() || c->GetAlign() != GetAlign()) continue;
        TRect r = c->BoundsRect();
        bool next = (GetAlign() == alLeft && r.Right == GetLeft()) ||
                    (GetAlign() == alRight && r.Left == GetLeft() + GetWidth()) ||
                    (GetAlign() == alTop && r.Bottom == GetTop()) ||
                    (GetAlign() == alBottom && r.Top == GetTop() + GetHeight());
        if (next) return c;
    }
    return nullptr;
}

void TSplitter::DragBy(int delta) {
    TControl* control = ResizedControl();
    if (!control || delta == 0) return;
    bool horizontal = GetAlign() == alLeft || GetAlign() == alRight;
    bool grows = GetAlign() == alLeft || GetAlign() == alTop;
    int size = horizontal ? control->GetWidth() : control->GetHeight();
    // On the right or bottom a positive delta shrinks the neighbour: 100 wide and delta 10 gives
    // 90.
    int wanted = size + (grows ? delta : -delta);
    // The client-aligned control keeps MinSize too.
    int limit = INT32_MAX;
    TWinControl* parent = GetParent();
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        TControl* c = parent->GetControl(i);
        if (c->GetVisible() && c->GetAlign() == alClient)
            limit = size + (horizontal ? c->GetWidth() : c->GetHeight()) - FMinSize;
    }
    // MinSize is applied last and so wins over the limit. Size 100, a client control of 200 and
    // MinSize 30 give a limit of 270; size 40 and a client of 10 give 20, and the result is 30.
    int newSize = std::max(std::min(wanted, limit), FMinSize);
    if (newSize == size) return;
    if (horizontal) control->SetWidth(newSize);
    else control->SetHeight(newSize);
    if (OnMoved) OnMoved(this);
}

void TSplitter::HandleInput(const TInputMessage& message) {
    if (message.Kind != TInputMessage::imDragSplitter) return TGraphicControl::HandleInput(message);
    DragBy(GetAlign() == alLeft || GetAlign() == alRight ? message.X : message.Y);
}

// ---------------------------------------------------------------------------
// TImage

RTL_PUBLISHED(TImage) {
    p.Property("AutoSize", &TImage::GetAutoSize, &TImage::SetAutoSize).Default(false);
    p.Property("Center", &TImage::GetCenter, &TImage::SetCenter).Default(false);
    p.Property("Picture", &TImage::GetPicture, &TImage::SetPicture);
    p.Property("Proportional", &TImage::GetProportional, &TImage::SetProportional).Default(false);
    p.Property("Stretch", &TImage::GetStretch, &TImage::SetStretch).Default(false);
    p.Property("Transparent", &TImage::GetTransparent, &TImage::SetTransparent).Default(false);
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner), FPicture(new TPicture) { SetBounds(0, 0, 105, 105); }

TImage::~TImage() { delete FPicture; }

// Assigns into the picture the image owns; the pointer passed in is not kept.
void TImage::SetPicture(TPicture* picture) {
    FPicture->Assign(picture);
    AdjustSize();
    Invalidate();
}

void TImage::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    AdjustSize();
}

void TImage::AdjustSize() {
    // While loading, or with an empty picture, the bounds stay; Loaded tries again.
    if (FAutoSize && !IsLoading() && FPicture->GetWidth() > 0)
        SetBounds(GetLeft(), GetTop(), FPicture->GetWidth(), FPicture->GetHeight());
}

void TImage::Loaded() {
    TGraphicControl::Loaded();
    AdjustSize();
}

// ---------------------------------------------------------------------------
// TTimer

RTL_PUBLISHED(TTimer) {
    p.Property("Enabled", &TTimer::GetEnabled, &TTimer::SetEnabled).Default(true);
    p.Property("Interval", &TTimer::GetInterval, &TTimer::SetInterval).Default(1000);
    p.Property("OnTimer", &TTimer::OnTimer, &TTimer::OnTimer);
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    Restart();
    Application->AddTimer(this);
}

TTimer::~TTimer() { Application->RemoveTimer(this); }

void TTimer::SetEnabled(bool enabled) {
    // Enabling an enabled timer again must not push back its due time.
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    Restart();
}

void TTimer::SetInterval(int interval) {
    if (interval == FInterval) return;
    // A negative interval becomes 0, which Running treats as stopped.
    FInterval = std::max(interval, 0);
    Restart();
}

// Time already waited is lost: at 5000 with interval 1000 the timer is due at 6000.
void TTimer::Restart() { FDue = Application->Now() + FInterval; }

void TTimer::Timer() {
    if (OnTimer) OnTimer(this);
}
