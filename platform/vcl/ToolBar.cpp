/*
 * Keeps a row of tool buttons placed from left to right. A button whose style, width or visibility
 * changes asks its parent bar to run LayoutButtons, and the bar runs it too when its button size,
 * indent, auto-sizing or list of controls changes. That pass sets the buttons' bounds, which calls
 * back into the bar, so a flag turns the nested calls away. Nothing is placed while the bar is
 * loading; Loaded makes up for it.
 */
#include "vcl/ToolBar.h"

#include "rtl/SysUtils.h"
#include "vcl/ActnList.h"
#include "vcl/ImgList.h"

// ---------------------------------------------------------------------------
// TToolButton

RTL_PUBLISHED(TToolButton) {
    p.Property("Down", &TToolButton::GetDown, &TToolButton::SetDown).Default(false);
    p.Property("ImageIndex", &TToolButton::GetImageIndex, &TToolButton::SetImageIndex).Default(-1);
    p.Property("Style", &TToolButton::GetStyle, &TToolButton::SetStyle).Default(tbsButton);
}

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 23, 22); }

// Null when the parent is not a tool bar or there is none, so callers must test it.
TToolBar* TToolButton::GetToolBar() const { return dynamic_cast<TToolBar*>(GetParent()); }

void TToolButton::Relayout() {
    if (TToolBar* bar = GetToolBar()) bar->LayoutButtons();
}

void TToolButton::SetStyle(TToolButtonStyle style) {
    if (style == FStyle) return;
    bool wasSeparator = IsSeparator();
    FStyle = style;
    // Only a change from a non-separator sets the width: going from tbsSeparator to tbsDivider
    // keeps the width already given.
    if (IsSeparator() && !wasSeparator) SetWidth(8);
    Relayout();
}

void TToolButton::SetImageIndex(TImageIndex index) {
    FImageIndex = index;
    Invalidate();
}

void TToolButton::SetDown(bool down) {
    FDown = down;
    Invalidate();
}

void TToolButton::SetBounds(int left, int top, int width, int height) {
    // Compared before the inherited call, which would make the two widths equal.
    bool resized = width != GetWidth();
    TGraphicControl::SetBounds(left, top, width, height);
    if (resized) Relayout();
}

void TToolButton::SetVisible(bool visible) {
    TGraphicControl::SetVisible(visible);
    Relayout();
}

void TToolButton::Click() {
    if (IsSeparator()) return;
    // With an action, Down follows its Checked state through ActionChange, so toggling here as
    // well would compete with it.
    if (FStyle == tbsCheck && !GetAction()) SetDown(!FDown);
    TGraphicControl::Click();
}

void TToolButton::ActionChange(const TActionChange& change) {
    TGraphicControl::ActionChange(change);
    const TActionState& a = change.Now();
    if (change.TakesText(&TActionState::ImageIndex, FImageIndex, TImageIndex(-1))) SetImageIndex(a.ImageIndex);
    if (change.TakesState(&TActionState::Checked, FDown, false)) SetDown(a.Checked);
}

// ---------------------------------------------------------------------------
// TToolBar

RTL_PUBLISHED(TToolBar) {
    p.Property("Align", &TToolBar::GetAlign, &TToolBar::SetAlign).Default(alTop);
    p.Property("AutoSize", &TToolBar::GetAutoSize, &TToolBar::SetAutoSize).Default(false);
    p.Property("ButtonHeight", &TToolBar::GetButtonHeight, &TToolBar::SetButtonHeight).Default(22);
    p.Property("ButtonWidth", &TToolBar::GetButtonWidth, &TToolBar::SetButtonWidth).Default(23);
    p.Property("Flat", &TToolBar::GetFlat, &TToolBar::SetFlat).Default(false);
    p.Property("Images", &TToolBar::GetImages, &TToolBar::SetImages);
    p.Property("Indent", &TToolBar::GetIndent, &TToolBar::SetIndent).Default(0);
    p.Property("ShowCaptions", &TToolBar::GetShowCaptions, &TToolBar::SetShowCaptions).Default(false);
}

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
    SetColor(clBtnFace);
}

void TToolBar::SetImages(TCustomImageList* images) { ReplaceReference(this, FImages, images); }

void TToolBar::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // Without this GetImages would hand out a dangling pointer once the list is gone.
    if (operation == opRemove && component == FImages) FImages = nullptr;
}

void TToolBar::SetButtonWidth(int width) {
    // At least 1, since buttons of width 0 would all land on the same x.
    FButtonWidth = std::max(width, 1);
    LayoutButtons();
}

void TToolBar::SetButtonHeight(int height) {
    FButtonHeight = std::max(height, 1);
    LayoutButtons();
}

void TToolBar::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    LayoutButtons();
}

void TToolBar::SetIndent(int indent) {
    FIndent = std::max(indent, 0);
    LayoutButtons();
}

int TToolBar::GetButtonCount() const {
    int count = 0;
    for (int i = 0; i < GetControlCount(); ++i)
        if (dynamic_cast<TToolButton*>(GetControl(i))) ++count;
    return count;
}

TToolButton* TToolBar::GetButton(int index) const {
    // seen advances only on tool buttons, hidden ones included: with a label, A and B on the bar,
    // index 1 gives B. A negative index matches nothing and raises.
    for (int i = 0, seen = 0; i < GetControlCount(); ++i)
        if (auto* button = dynamic_cast<TToolButton*>(GetControl(i)); button && seen++ == index) return button;
    throw EListError(Format("List index out of bounds (%d)", index));
}

void TToolBar::LayoutButtons() {
    // SetBounds below re-enters here through Relayout whenever a width changes.
    if (FLayingOut || IsLoading()) return;
    FLayingOut = true;
    int x = FIndent;
    for (int i = 0; i < GetControlCount(); ++i) {
        auto* button = dynamic_cast<TToolButton*>(GetControl(i));
        if (!button || !button->GetVisible()) continue;
        // With Indent 4 and ButtonWidth 23, a button, an 8 wide separator and a button start at 4,
        // 27 and 35.
        int width = button->IsSeparator() ? button->GetWidth() : FButtonWidth;
        button->SetBounds(x, ButtonMargin, width, FButtonHeight);
        x += width;
    }
    if (FAutoSize) SetHeight(FButtonHeight + 2 * ButtonMargin);
    FLayingOut = false;
}

void TToolBar::Loaded() {
    // The inherited call comes first, as LayoutButtons does nothing while IsLoading holds.
    TWinControl::Loaded();
    LayoutButtons();
}
