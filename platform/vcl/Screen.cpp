/*
 * Keeps the forms in stacking order, decides which one is active and holds the cursor that applies
 * to the whole screen. The back of FForms is the topmost form, and the back of FModalForms, when
 * there is one, is the only form that accepts input. When the active form goes, the topmost form
 * that accepts input takes its place.
 */
#include <algorithm>

#include "rtl/Listeners.h"
#include "rtl/SysUtils.h"
#include "vcl/Forms.h"

namespace {
TListenerList<>& CursorListeners() {
    // Allocated once and never deleted, so that code running during static destruction can still
    // reach the list.
    static auto* listeners = new TListenerList<>;
    return *listeners;
}
}  // namespace

TListenerHandle AddCursorListener(std::function<void()> listener) { return CursorListeners().Add(std::move(listener)); }

TScreenCursor::TScreenCursor(TCursor cursor) : FPrevious(Screen->GetCursor()) { Screen->SetCursor(cursor); }

// Each object puts back the cursor it found, so nested ones must end in reverse order of their
// making.
TScreenCursor::~TScreenCursor() { Screen->SetCursor(FPrevious); }

RTL_PUBLISHED(TScreen) {
    p.Property("FormCount", &TScreen::GetFormCount);
    p.Property("Height", &TScreen::GetHeight);
    p.Property("Width", &TScreen::GetWidth);
}

TScreen::TScreen(TComponent* owner) : TComponent(owner) {}

TCustomForm* TScreen::GetForm(int index) const {
    if (index < 0 || index >= GetFormCount()) throw EListError(Format("List index out of bounds (%d)", index));
    return FForms[static_cast<std::size_t>(index)];
}

TWinControl* TScreen::GetActiveControl() const { return FActiveForm ? FActiveForm->GetActiveControl() : nullptr; }

bool TScreen::AcceptsInput(const TCustomForm* form) const {
    if (!form || !form->GetVisible()) return false;
    return FModalForms.empty() || FModalForms.back() == form;
}

void TScreen::SetDesktopSize(int width, int height) {
    FWidth = std::max(width, 0);
    FHeight = std::max(height, 0);
}

void TScreen::SetCursor(TCursor cursor) {
    if (cursor == FCursor) return;
    FCursor = cursor;
    // Called from TScreenCursor's destructor too: nothing may escape.
    CursorListeners().ForEach([this](const std::function<void()>& listener) {
        try {
            listener();
        } catch (...) {
            Application->HandleException(this);
        }
    });
}

TCursor TScreen::CursorOver(const TComponent* target, TPoint point) const {
    // A screen cursor other than crDefault overrides whatever the control would show.
    if (FCursor != crDefault) return FCursor;
    const auto* control = dynamic_cast<const TControl*>(target);
    return control ? control->CursorAt(point.X, point.Y) : crDefault;
}

TCursor TScreen::PointerCursor() const {
    return CursorOver(Application->GetHintControl(), Application->GetHintPoint());
}

void TScreen::AddForm(TCustomForm* form) { FForms.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) {
    std::erase(FForms, form);
    std::erase(FModalForms, form);
    if (FActiveForm != form) return;
    // FActiveForm is cleared first so that Activate neither invalidates nor deactivates the form
    // being destroyed; the erasures above keep ActivateTopmost from choosing it again.
    FActiveForm = nullptr;
    // Called from the form's destructor: nothing may escape.
    try {
        ActivateTopmost();
    } catch (...) {
        Application->HandleException(this);
    }
}

void TScreen::BringToFront(TCustomForm* form) {
    auto found = std::find(FForms.begin(), FForms.end(), form);
    if (found == FForms.end()) return;
    FForms.erase(found);
    FForms.push_back(form);
}

void TScreen::Activate(TCustomForm* form) {
    if (form == FActiveForm) return;
    TCustomForm* before = FActiveForm;
    // Set before any handler runs, so that a nested call sees the new active form.
    FActiveForm = form;
    // Their captions change colour.
    if (before) before->Invalidate();
    if (form) form->Invalidate();
    if (before) before->Deactivate();
    // Deactivate may have made another form active; this one is then not told that it is.
    if (form && form == FActiveForm) form->Activate();
}

void TScreen::ActivateTopmost() {
    for (auto f = FForms.rbegin(); f != FForms.rend(); ++f)
        if (AcceptsInput(*f)) return Activate(*f);
    Activate(nullptr);
}

void TScreen::PopModal(TCustomForm* form) { std::erase(FModalForms, form); }
