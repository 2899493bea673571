#include "vclimgui/PointerTracker.h"

#include <algorithm>

#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"
#include "vclimgui/FormGeometry.h"
#include "vclimgui/HitTest.h"
#include "vclimgui/MenuTracker.h"
#include "vclimgui/MessagePoster.h"
#include "vclimgui/ModelFonts.h"
#include "vclimgui/ModelTypes.h"
#include "vclimgui/RowViews.h"
#include "vclimgui/ToolTips.h"

namespace vclimgui {

namespace {

using TKind = TInputMessage::TKind;

constexpr int minFormWidth = 120;
constexpr int minClientHeight = 8;

SDL_SystemCursor cursorOf(const TControl& control) {
    if (const auto* splitter = dynamic_cast<const TSplitter*>(&control))
        return splitter->GetAlign() == alTop || splitter->GetAlign() == alBottom ? SDL_SYSTEM_CURSOR_SIZENS
                                                                                 : SDL_SYSTEM_CURSOR_SIZEWE;
    const TCursor cursor = control.GetCursor();
    if (cursor == crIBeam) return SDL_SYSTEM_CURSOR_IBEAM;
    if (cursor == crHSplit) return SDL_SYSTEM_CURSOR_SIZEWE;
    if (cursor == crVSplit) return SDL_SYSTEM_CURSOR_SIZENS;
    if (cursor == crHandPoint) return SDL_SYSTEM_CURSOR_HAND;
    return SDL_SYSTEM_CURSOR_ARROW;
}

SDL_SystemCursor cursorOfEdges(int edges) {
    const bool horizontal = edges & (edgeLeft | edgeRight);
    const bool vertical = edges & (edgeTop | edgeBottom);
    if (horizontal && vertical) {
        const bool falling = (edges & edgeLeft) ? (edges & edgeTop) : (edges & edgeBottom);
        return falling ? SDL_SYSTEM_CURSOR_SIZENWSE : SDL_SYSTEM_CURSOR_SIZENESW;
    }
    if (horizontal) return SDL_SYSTEM_CURSOR_SIZEWE;
    return vertical ? SDL_SYSTEM_CURSOR_SIZENS : SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

PointerTracker::PointerTracker(ModelFonts& fonts, MenuTracker& menus, RowViews& views, MessagePoster& poster,
                               ToolTips& tips)
    : fonts_(fonts), menus_(menus), views_(views), poster_(poster), tips_(tips) {}

PointerTracker::~PointerTracker() {
    for (const auto& [kind, cursor] : cursors_)
        if (cursor) SDL_FreeCursor(cursor);
}

void PointerTracker::handle(const SDL_Event& event, std::int64_t now) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        leftDown_ = (event.motion.state & SDL_BUTTON_LMASK) != 0;
        return moveTo(event.motion.x, event.motion.y, now);
    case SDL_MOUSEBUTTONDOWN: moveTo(event.button.x, event.button.y, now); return press(event.button.button);
    case SDL_MOUSEBUTTONUP:
        moveTo(event.button.x, event.button.y, now);
        return release(event.button.button, event.button.clicks);
    case SDL_MOUSEWHEEL:
        return wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            inside_ = false;
            refreshHover(now);
        }
        return;
    default: return;
    }
}

TControl* PointerTracker::controlUnderPointer() const {
    if (!inside_) return nullptr;
    const Hit hit = hitTest(x_, y_, fonts_);
    return hit.part == Hit::Part::Client ? hit.control : nullptr;
}

void PointerTracker::refreshHover(std::int64_t now) {
    TComponent* target = nullptr;
    SDL_SystemCursor cursor = SDL_SYSTEM_CURSOR_ARROW;
    if (inside_ && menus_.isOpen()) {
        target = menus_.itemAt(x_, y_);
    } else if (inside_) {
        const Hit hit = hitTest(x_, y_, fonts_);
        if (hit.part == Hit::Part::Client) {
            target = hit.control;
            cursor = cursorOf(*hit.control);
        } else if (hit.part == Hit::Part::MenuBar) {
            target = hit.menuItem;
        } else if (hit.part == Hit::Part::Frame) {
            cursor = cursorOfEdges(hit.edges);
        }
    }
    if (capture_.grab == Grab::Resize) cursor = cursorOfEdges(capture_.edges);
    if (capture_.grab == Grab::Splitter) cursor = cursorOf(*capture_.control);
    setCursor(cursor);
    if (target == hovered_) return;
    hovered_ = target;
    poster_.post(InputMessage(TKind::imHover, target));
    tips_.hoverChanged(now);
}

void PointerTracker::setCursor(SDL_SystemCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    auto [it, made] = cursors_.try_emplace(cursor, nullptr);
    if (made) it->second = SDL_CreateSystemCursor(cursor);  // null without a display
    if (it->second) SDL_SetCursor(it->second);
}

void PointerTracker::moveTo(int x, int y, std::int64_t now) {
    x_ = x;
    y_ = y;
    inside_ = true;
    if (menus_.isOpen()) menus_.pointerMoved(x, y);
    else drag();
    refreshHover(now);
}

void PointerTracker::drag() {
    const int dx = x_ - capture_.startX;
    const int dy = y_ - capture_.startY;
    const TRect& s = capture_.start;
    switch (capture_.grab) {
    case Grab::Move: return poster_.postLatest(InputMessage(TKind::imMove, capture_.form, s.Left + dx, s.Top + dy));
    case Grab::Resize: {
        const FormParts parts = formParts(*capture_.form);
        const int minHeight = parts.client.top - parts.outer.top + parts.frame + minClientHeight;
        TRect r = s;
        if (capture_.edges & edgeLeft) r.Left = std::min(s.Left + dx, s.Right - minFormWidth);
        if (capture_.edges & edgeRight) r.Right = std::max(s.Right + dx, s.Left + minFormWidth);
        if (capture_.edges & edgeTop) r.Top = std::min(s.Top + dy, s.Bottom - minHeight);
        if (capture_.edges & edgeBottom) r.Bottom = std::max(s.Bottom + dy, s.Top + minHeight);
        if (r.Left != s.Left || r.Top != s.Top)
            poster_.postLatest(InputMessage(TKind::imMove, capture_.form, r.Left, r.Top));
        return poster_.postLatest(InputMessage(TKind::imResize, capture_.form, r.Width(), r.Height()));
    }
    case Grab::Splitter: {
        const TRect now = capture_.control->ScreenRect();
        const TAlign align = capture_.control->GetAlign();
        const bool acrossX = align == alLeft || align == alRight;
        const int distance = acrossX ? s.Left + dx - now.Left : s.Top + dy - now.Top;
        return poster_.postLatest(
            InputMessage(TKind::imDragSplitter, capture_.control, acrossX ? distance : 0, acrossX ? 0 : distance));
    }
    default: return;
    }
}

bool PointerTracker::onScrollBar(const TControl& control) const {
    const VirtualScrollView* view = views_.find(control);
    return view && view->hasScrollBar() && view->scrollBarArea().contains(x_, y_);
}

void PointerTracker::press(std::uint8_t button) {
    tips_.hide();
    if (button == SDL_BUTTON_LEFT) leftDown_ = true;
    if (button != SDL_BUTTON_LEFT && button != SDL_BUTTON_RIGHT) return;
    if (menus_.isOpen()) return menus_.pointerPressed(x_, y_);
    const Hit hit = hitTest(x_, y_, fonts_);
    if (!hit.form || hit.part == Hit::Part::Inert) return;
    if (!hit.form->Active()) poster_.post(InputMessage(TKind::imActivate, hit.form));
    capture_ = {};
    if (button == SDL_BUTTON_RIGHT) {
        if (hit.part != Hit::Part::Client) return;
        // A list selects the row its popup menu is for; a tree keeps its selection.
        if (auto* list = dynamic_cast<TCustomListView*>(hit.control))
            if (TListItem* row = listRowUnderPointer(*list)) poster_.post(ItemMessage(TKind::imSelectRow, list, row));
        capture_ = {.grab = Grab::RightControl, .control = hit.control};
        return;
    }
    const Capture onForm{.form = hit.form, .start = hit.form->BoundsRect(), .startX = x_, .startY = y_};
    switch (hit.part) {
    case Hit::Part::CloseBox:
        capture_ = onForm;
        capture_.grab = Grab::CloseBox;
        return;
    case Hit::Part::Caption:
        capture_ = onForm;
        capture_.grab = Grab::Move;
        return;
    case Hit::Part::Frame:
        if (!hit.edges) return;
        capture_ = onForm;
        capture_.grab = Grab::Resize;
        capture_.edges = hit.edges;
        return;
    case Hit::Part::MenuBar:
        if (hit.menuItem && hit.menuItem->GetEnabled()) menus_.openBarItem(*hit.form, *hit.menuItem, false);
        return;
    case Hit::Part::Client: return pressControl(*hit.control);
    default: return;
    }
}

void PointerTracker::pressControl(TControl& control) {
    if (onScrollBar(control)) {
        capture_ = {.grab = Grab::ScrollBar, .control = &control};
        scrollPress_ = &control;
        pressX_ = x_;
        pressY_ = y_;
        return;
    }
    if (dynamic_cast<TSplitter*>(&control)) {
        capture_ = {
            .grab = Grab::Splitter, .control = &control, .start = control.ScreenRect(), .startX = x_, .startY = y_};
        return;
    }
    capture_ = {.grab = Grab::Control, .control = &control};
    const VirtualScrollView* view = views_.find(control);
    const std::optional<int> row = view ? rowAtPoint(*view, x_, y_) : std::nullopt;
    if (!row) return;
    if (auto* tree = dynamic_cast<TCustomTreeView*>(&control); tree && *row < tree->VisibleRowCount()) {
        TTreeNode* node = tree->VisibleRow(*row);
        const TreeRowParts parts = treeRowParts(*tree, *node, rowRect(*view, *row), treeMetrics(*tree, fonts_));
        const TKind kind = !parts.button.contains(x_, y_) ? TKind::imSelectNode
                           : node->GetExpanded()          ? TKind::imCollapseNode
                                                          : TKind::imExpandNode;
        poster_.post(ItemMessage(kind, tree, node));
    } else if (auto* list = dynamic_cast<TCustomListView*>(&control)) {
        if (TListItem* item = listRowUnderPointer(*list)) poster_.post(ItemMessage(TKind::imSelectRow, list, item));
    }
}

TListItem* PointerTracker::listRowUnderPointer(TCustomListView& list) const {
    const VirtualScrollView* view = views_.find(list);
    const std::optional<int> row = view ? rowAtPoint(*view, x_, y_) : std::nullopt;
    return row && *row < list.GetItems()->GetCount() ? list.GetItems()->GetItem(*row) : nullptr;
}

void PointerTracker::postClick(TControl& control, int clicks) {
    const TPoint origin = control.ClientOrigin();
    int x = x_ - origin.X;
    int y = y_ - origin.Y;
    const VirtualScrollView* view = views_.find(control);
    // A list box's rows start inside its edge, where the model counts them from.
    if (view && dynamic_cast<TListBox*>(&control)) {
        x = x_ - view->rowArea().left;
        y = y_ - view->rowArea().top;
    }
    if (clicks < 2) return poster_.post(InputMessage(TKind::imClick, &control, x, y));
    TInputMessage message = InputMessage(TKind::imDblClick, &control, x, y);
    // A double click on a node toggles it; on its button the two clicks already did.
    auto* tree = dynamic_cast<TCustomTreeView*>(&control);
    const std::optional<int> row = view && tree ? rowAtPoint(*view, x_, y_) : std::nullopt;
    if (row && *row < tree->VisibleRowCount()) {
        TTreeNode* node = tree->VisibleRow(*row);
        if (!treeRowParts(*tree, *node, rowRect(*view, *row), treeMetrics(*tree, fonts_)).button.contains(x_, y_))
            message.Item = node;
    }
    poster_.post(message);
}

void PointerTracker::release(std::uint8_t button, int clicks) {
    if (button == SDL_BUTTON_LEFT) leftDown_ = false;
    if (button != SDL_BUTTON_LEFT && button != SDL_BUTTON_RIGHT) return;
    const Capture held = std::exchange(capture_, {});
    if (menus_.isOpen()) return menus_.pointerReleased(x_, y_);
    switch (held.grab) {
    case Grab::Control:
        if (button == SDL_BUTTON_LEFT && controlUnderPointer() == held.control) postClick(*held.control, clicks);
        return;
    case Grab::RightControl:
        if (button == SDL_BUTTON_RIGHT && controlUnderPointer() == held.control) {
            const TPoint origin = held.control->ClientOrigin();
            poster_.post(InputMessage(TKind::imRightClick, held.control, x_ - origin.X, y_ - origin.Y));
        }
        return;
    case Grab::CloseBox:
        if (formParts(*held.form).closeBox.contains(x_, y_)) poster_.post(InputMessage(TKind::imClose, held.form));
        return;
    default: return;
    }
}

void PointerTracker::wheel(float notches) {
    if (menus_.isOpen()) return;
    const TControl* target = controlUnderPointer();
    if (target != wheelTarget_) {
        wheelTarget_ = target;
        wheelNotches_ = 0.0f;
    }
    wheelNotches_ += notches;
}

bool PointerTracker::isPressed(const TControl& control) const {
    return capture_.grab == Grab::Control && capture_.control == &control && control.IsEnabledChain() &&
           modelRect(control.ScreenRect()).contains(x_, y_);
}

bool PointerTracker::closeBoxPressed(const TCustomForm& form) const {
    return capture_.grab == Grab::CloseBox && capture_.form == &form && formParts(form).closeBox.contains(x_, y_);
}

ScrollViewInput PointerTracker::scrollInput(const TControl& control, double time) {
    ScrollViewInput input;
    const bool pressed = scrollPress_ == &control;
    const bool wheeled = wheelTarget_ == &control && wheelNotches_ != 0.0f;
    input.hovered = pressed || wheeled || controlUnderPointer() == &control;
    input.mouseX = pressed ? pressX_ : x_;
    input.mouseY = pressed ? pressY_ : y_;
    input.mousePressed = pressed;
    // A press and its release within one turn still count as a press.
    input.mouseDown = pressed || (leftDown_ && capture_.grab == Grab::ScrollBar && capture_.control == &control);
    input.time = time;
    if (pressed) scrollPress_ = nullptr;
    if (wheeled) {
        input.wheel = wheelNotches_;
        wheelNotches_ = 0.0f;
    }
    return input;
}

void PointerTracker::forget(const TComponent* component) {
    if (component == capture_.control || component == capture_.form) capture_ = {};
    if (component == hovered_) hovered_ = nullptr;
    if (component == scrollPress_) scrollPress_ = nullptr;
    if (component == wheelTarget_) wheelTarget_ = nullptr;
}

}  // namespace vclimgui
