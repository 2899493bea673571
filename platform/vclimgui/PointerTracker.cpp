/*
 * Turns SDL mouse events into input messages for the model and remembers what a press took hold of
 * until its release. For motion and buttons the position is stored first, which advances a drag or
 * an open menu and updates hover and cursor; only then does a press or release act. The shared
 * capture is filled by a press, read by the drag, and emptied by the release, which decides from
 * it whether a click is posted. Scroll bar presses and wheel notches are not posted but kept until
 * the control's scroll view collects them. Component pointers are held between events, so forget()
 * must hear of destroyed ones.
 */
#include "vclimgui/PointerTracker.h"

#include <algorithm>
#include <utility>

#include "vcl/ControlsAt.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StatusBar.h"
#include "vcl/StdCtrls.h"
#include "vclimgui/FormGeometry.h"
#include "vclimgui/HitTest.h"
#include "vclimgui/KeyMap.h"
#include "vclimgui/MenuTracker.h"
#include "vclimgui/MessagePoster.h"
#include "vclimgui/ModelFonts.h"
#include "vclimgui/ModelTypes.h"
#include "vclimgui/RowViews.h"
#include "vclimgui/SizingCursors.h"
#include "vclimgui/ToolTips.h"

namespace vclimgui {

namespace {

using TKind = TInputMessage::TKind;

// The window system's cursor closest to the model's.
SDL_SystemCursor systemCursor(TCursor cursor) {
    switch (cursor) {
    case crIBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case crHSplit:
    case crSizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case crVSplit:
    case crSizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
    case crSizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case crSizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case crSizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case crHourGlass:
    case crSQLWait: return SDL_SYSTEM_CURSOR_WAIT;
    case crAppStart: return SDL_SYSTEM_CURSOR_WAITARROW;
    case crHandPoint: return SDL_SYSTEM_CURSOR_HAND;
    case crCross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case crNo:
    case crNoDrop: return SDL_SYSTEM_CURSOR_NO;
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

// The result may be negative or beyond the control's size, as when a drag has left the control.
TPoint clientPoint(const TControl& control, int x, int y) {
    const TPoint origin = control.ClientOrigin();
    return {x - origin.X, y - origin.Y};
}

}  // namespace

PointerTracker::PointerTracker(ModelFonts& fonts, MenuTracker& menus, RowViews& views, MessagePoster& poster,
                               ToolTips& tips)
    : fonts_(fonts), menus_(menus), views_(views), poster_(poster), tips_(tips) {}

PointerTracker::~PointerTracker() {
    // An entry can be null where no cursor could be created.
    for (const auto& [kind, cursor] : cursors_)
        if (cursor) SDL_FreeCursor(cursor);
}

bool PointerTracker::handle(const SDL_Event& event, std::int64_t now) {
    switch (event.type) {
    case SDL_MOUSEMOTION: {
        const bool down = (event.motion.state & SDL_BUTTON_LMASK) != 0;
        // Worked out before moveTo() overwrites the old position and inside_. The result is false
        // just for a motion that had nothing to act on: no button, grab or menu, no effect on the
        // tool tip, and the same thing hovered afterwards.
        const bool quiet = inside_ && !down && !leftDown_ && capture_.grab == Grab::None && !menus_.isOpen() &&
                           !tips_.changesTip(x_, y_, event.motion.x, event.motion.y);
        const TComponent* before = hovered_;
        // The motion event's own button state replaces the remembered one, so a left release that
        // never arrived is noticed at the next move.
        leftDown_ = down;
        moveTo(event.motion.x, event.motion.y, now);
        return !quiet || hovered_ != before;
    }
    case SDL_MOUSEBUTTONDOWN:
        moveTo(event.button.x, event.button.y, now);
        press(event.button.button, event.button.clicks);
        return true;
    case SDL_MOUSEBUTTONUP:
        moveTo(event.button.x, event.button.y, now);
        release(event.button.button, event.button.clicks);
        return true;
    case SDL_MOUSEWHEEL: {
        // SDL reports reversed values for a flipped wheel; the sign turns them back, so notches
        // mean the same either way.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        wheel(sign * event.wheel.preciseY, sign * event.wheel.preciseX);
        return true;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            // Nothing is hovered from here on, except by a splitter or column drag, which keeps
            // its target outside the window. The capture stays, and the next motion or button
            // event sets inside_ again.
            inside_ = false;
            refreshHover(now);
        }
        return true;
    default: return true;
    }
}

TControl* PointerTracker::controlUnderPointer() const {
    if (!inside_) return nullptr;
    const Hit hit = hitTest(x_, y_, fonts_);
    return hit.part == Hit::Part::Client ? hit.control : nullptr;
}

// A control that holds the pointer in a drag hears of it wherever it goes.
PointerTracker::Over PointerTracker::over() const {
    Over at;
    // The order matters: a splitter or column drag wins even outside the window, then an open menu
    // hides the forms beneath it, then the model's own capture looks up controls directly, and
    // only otherwise does the full hit test apply.
    if (capture_.grab == Grab::Splitter || capture_.grab == Grab::Column) {
        at.target = capture_.control;
    } else if (inside_ && menus_.isOpen()) {
        at.target = menus_.itemAt(x_, y_);
    } else if (inside_ && captured()) {
        at.target = ControlAtPoint({x_, y_});
    } else if (inside_) {
        const Hit hit = hitTest(x_, y_, fonts_);
        switch (hit.part) {
        case Hit::Part::Client: at.target = hit.control; break;
        case Hit::Part::MenuBar: at.target = hit.menuItem; break;
        case Hit::Part::Frame:
        case Hit::Part::Caption:
        case Hit::Part::CloseBox: at.target = hit.form; break;
        default: break;
        }
    }
    // A menu item is no control and keeps the default point, so moving about within one item does
    // not count as a new hover position.
    if (const auto* control = dynamic_cast<const TControl*>(at.target)) at.point = clientPoint(*control, x_, y_);
    return at;
}

// The model's cursor for the point; a frame being dragged keeps the
// cursor of the edges it grabbed wherever the pointer goes.
TCursor PointerTracker::cursorNow(const Over& at) const {
    // A cursor set on Screen itself takes precedence over that of the grabbed edges.
    if (capture_.grab == Grab::Resize && Screen->GetCursor() == crDefault) return FrameEdgesCursor(capture_.edges);
    return Screen->CursorOver(at.target, at.point);
}

void PointerTracker::refreshHover(std::int64_t now) {
    const Over at = over();
    // Set before the early return, because the cursor can change while the target and point stay
    // the same.
    setCursor(systemCursor(cursorNow(at)));
    if (at.target == hovered_ && at.point == hoveredPoint_) return;
    const bool moved = at.target == hovered_;
    hovered_ = at.target;
    hoveredPoint_ = at.point;
    const TInputMessage message = InputMessage(TKind::imHover, at.target, at.point.X, at.point.Y);
    // Moving over one thing, only where the pointer ended up matters.
    if (moved) return poster_.postLatest(message);
    // post() sends held messages first, so the last position over the old target reaches the queue
    // before the new target's hover. Tool tips are told only of a change of target, not of
    // movement within it.
    poster_.post(message);
    tips_.hoverChanged(now);
}

void PointerTracker::refreshCursor() { setCursor(systemCursor(cursorNow(over()))); }

void PointerTracker::setCursor(SDL_SystemCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    // A failed creation is stored as null too, so it is not tried again each time this cursor is
    // wanted.
    auto [it, made] = cursors_.try_emplace(cursor, nullptr);
    if (made) it->second = createCursor(cursor);  // null without a display
    if (it->second) SDL_SetCursor(it->second);
}

void PointerTracker::moveTo(int x, int y, std::int64_t now) {
    x_ = x;
    y_ = y;
    inside_ = true;
    // An open menu takes the motion instead of any drag. Hover is refreshed last, after the menu
    // has had the chance to open or close panels under the pointer.
    if (menus_.isOpen()) menus_.pointerMoved(x, y);
    else drag();
    refreshHover(now);
}

void PointerTracker::drag() {
    // Offsets are counted from the press, not from the previous event, so replacing a held message
    // with a later one loses no movement. A form at Left 100 grabbed at x = 150 and dragged to 170
    // has dx = 20 and is asked to move to 120.
    const int dx = x_ - capture_.startX;
    const int dy = y_ - capture_.startY;
    const TRect& s = capture_.start;
    switch (capture_.grab) {
    case Grab::Move: return poster_.postLatest(InputMessage(TKind::imMove, capture_.form, s.Left + dx, s.Top + dy));
    case Grab::Resize: {
        const TRect r = capture_.form->DraggedBounds(s, capture_.edges, dx, dy);
        if (r.Left != s.Left || r.Top != s.Top)
            poster_.postLatest(InputMessage(TKind::imMove, capture_.form, r.Left, r.Top));
        return poster_.postLatest(InputMessage(TKind::imResize, capture_.form, r.Width(), r.Height()));
    }
    case Grab::Column:
        // The width stops at 0: an 80-pixel column dragged 100 to the left asks for 0, not -20.
        return poster_.postLatest(InputMessage(TKind::imResizeColumn, capture_.control, capture_.column,
                                               std::max(0, capture_.startWidth + dx)));
    case Grab::Control:
        // Text is selected by dragging over it.
        if (leftDown_ && dynamic_cast<TCustomEdit*>(capture_.control))
            poster_.postLatest(pointMessage(TKind::imDrag, *capture_.control));
        return;
    case Grab::Splitter: {
        // The message carries the distance from where the splitter is now, since the model may
        // have moved it in an earlier turn. With a start at 200, dx = 30 and the splitter already
        // at 210, the distance is 20; sending 30 again would overshoot.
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

TInputMessage PointerTracker::pointMessage(TKind kind, TControl& control) const {
    const TPoint at = clientPoint(control, x_, y_);
    return InputMessage(kind, &control, at.X, at.Y);
}

bool PointerTracker::onScrollBar(const TControl& control) const {
    // A control without a scroll view has no bars to hit.
    const VirtualScrollView* view = views_.find(control);
    return view && view->onScrollBars(x_, y_);
}

void PointerTracker::press(std::uint8_t button, int clicks) {
    tips_.hide();
    // Recorded before the returns below, so the button counts as down whoever takes the press.
    if (button == SDL_BUTTON_LEFT) leftDown_ = true;
    if (button == SDL_BUTTON_MIDDLE) return pressMiddle();
    if (button != SDL_BUTTON_LEFT && button != SDL_BUTTON_RIGHT) return;
    if (menus_.isOpen()) return menus_.pointerPressed(x_, y_);
    if (captured()) {
        // Nothing is posted yet: the message goes out at the release, to whichever control is
        // there then.
        capture_ = {.grab = Grab::Captured};
        return;
    }
    const Hit hit = hitTest(x_, y_, fonts_);
    if (!hit.form || hit.part == Hit::Part::Inert) return;
    // Posted ahead of whatever the press itself causes, so the model handles the activation first.
    if (!hit.form->Active()) poster_.post(InputMessage(TKind::imActivate, hit.form));
    // Paths below that grab nothing leave the capture empty, so their release posts no click.
    capture_ = {};
    if (button == SDL_BUTTON_RIGHT) {
        if (hit.part != Hit::Part::Client) return;
        // A list selects the row its popup menu is for; a tree keeps its selection.
        if (auto* list = dynamic_cast<TCustomListView*>(hit.control))
            if (TListItem* row = listRowUnderPointer(*list)) poster_.post(ItemMessage(TKind::imSelectRow, list, row));
        capture_ = {.grab = Grab::RightControl, .control = hit.control};
        return;
    }
    // The common start of the grabs on a form's frame. Moving and sizing reckon from these bounds
    // and this point; the close box needs only the form.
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
        // The menu opens on the press, and as nothing is captured, the matching release goes to
        // the open menu.
        if (hit.menuItem && hit.menuItem->GetEnabled()) menus_.openBarItem(*hit.form, *hit.menuItem, false);
        return;
    case Hit::Part::Client: return pressControl(*hit.control, clicks);
    default: return;
    }
}

// Scroll bars, splitters, a status bar's size grip (which sizes its form as
// the frame's corner does) and a report's column dividers (a double click
// fits the column to its texts).
bool PointerTracker::grabsPart(TControl& control, int clicks) {
    if (onScrollBar(control)) {
        capture_ = {.grab = Grab::ScrollBar, .control = &control};
        // Kept apart from the capture, because the button may be released before the view is next
        // drawn; scrollInput() then still finds the press and where it happened.
        scrollPress_ = &control;
        pressX_ = x_;
        pressY_ = y_;
        return true;
    }
    if (dynamic_cast<TSplitter*>(&control)) {
        capture_ = {
            .grab = Grab::Splitter, .control = &control, .start = control.ScreenRect(), .startX = x_, .startY = y_};
        return true;
    }
    const TPoint at = clientPoint(control, x_, y_);
    if (auto* bar = dynamic_cast<TStatusBar*>(&control); bar && bar->SizeGripRect().Contains(at)) {
        TCustomForm* form = bar->GetParentForm();
        capture_ = {.grab = Grab::Resize,
                    .form = form,
                    .edges = feRight | feBottom,
                    .start = form->BoundsRect(),
                    .startX = x_,
                    .startY = y_};
        return true;
    }
    auto* list = dynamic_cast<TCustomListView*>(&control);
    const int column = list ? list->ColumnDividerAt(at.X, at.Y) : -1;
    if (column < 0) return false;
    if (clicks >= 2) {
        // The press is used up without a capture, so its release does not also post a double click
        // on the list.
        poster_.post(InputMessage(TKind::imFitColumn, list, column));
        return true;
    }
    const int width = list->GetColumns()->GetItem(column)->GetWidth();
    capture_ = {.grab = Grab::Column, .control = list, .column = column, .startWidth = width, .startX = x_};
    return true;
}

void PointerTracker::pressControl(TControl& control, int clicks) {
    if (grabsPart(control, clicks)) return;
    // Captured even when no row is hit below, because the click is posted at the release for any
    // control, with or without rows.
    capture_ = {.grab = Grab::Control, .control = &control};
    if (dynamic_cast<TCustomEdit*>(&control)) {
        TInputMessage message = pointMessage(TKind::imPress, control);
        message.Shift = shiftBits(static_cast<Uint16>(SDL_GetModState()));
        return poster_.post(message);
    }
    const VirtualScrollView* view = views_.find(control);
    const std::optional<int> row = view ? rowAtPoint(*view, x_, y_) : std::nullopt;
    if (!row) return;
    // The row at a point can lie past the last node, so the index is checked before it is used. A
    // press on the node's button toggles it and leaves the selection alone; elsewhere on the row
    // it selects.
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

// The middle button pastes the primary selection into text, as X's programs
// do; not while the model's capture has the pointer, which is shown only
// hovers and clicks.
void PointerTracker::pressMiddle() {
    // Neither this nor the middle button's release touches the capture, so a left-button drag
    // under way goes on undisturbed.
    if (menus_.isOpen() || captured()) return;
    const Hit hit = hitTest(x_, y_, fonts_);
    auto* edit = hit.part == Hit::Part::Client ? dynamic_cast<TCustomEdit*>(hit.control) : nullptr;
    if (!edit) return;
    if (!hit.form->Active()) poster_.post(InputMessage(TKind::imActivate, hit.form));
    poster_.post(pointMessage(TKind::imMiddleClick, *edit));
}

TListItem* PointerTracker::listRowUnderPointer(TCustomListView& list) const {
    const VirtualScrollView* view = views_.find(list);
    const std::optional<int> row = view ? rowAtPoint(*view, x_, y_) : std::nullopt;
    // Null in the empty space below the items: with 3 items, rows 0 to 2 give an item and row 3
    // gives none.
    return row && *row < list.GetItems()->GetCount() ? list.GetItems()->GetItem(*row) : nullptr;
}

void PointerTracker::postClick(TControl& control, int clicks) {
    const TPoint origin = control.ClientOrigin();
    int x = x_ - origin.X;
    int y = y_ - origin.Y;
    const VirtualScrollView* view = views_.find(control);
    // A list box's rows start inside its edge, where the model counts them from.
    if (view && dynamic_cast<TListBox*>(&control)) {
        // With the row area starting at x = 102, a pointer at 110 is sent as 8, whatever the width
        // of the edge.
        x = x_ - view->rowArea().left;
        y = y_ - view->rowArea().top;
    }
    // SDL counts on for quick clicks, so the second release and a third one both become
    // imDblClick.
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
    // Emptied before anything else is decided, so a left or right release ends the grab even when
    // a menu takes the event. The drag's final position was already sent from moveTo(), while the
    // capture still held.
    const Capture held = std::exchange(capture_, {});
    if (menus_.isOpen()) return menus_.pointerReleased(x_, y_);
    switch (held.grab) {
    case Grab::Control:
        // A click needs the press and the release on the same control; letting go elsewhere
        // cancels it.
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
    case Grab::Captured: return releaseCaptured(button);
    default: return;
    }
}

bool PointerTracker::captured() const {
    // A press that began captured stays so until its release, even if the application stops asking
    // for the pointer in between. The modifier keys are read afresh at each call, so the answer
    // can change without a mouse event.
    return capture_.grab == Grab::Captured ||
           Application->CapturesPointer(TShiftState::FromBits(shiftBits(static_cast<Uint16>(SDL_GetModState()))));
}

// On the control under the release, whichever it is, with the keys held.
void PointerTracker::releaseCaptured(std::uint8_t button) {
    TControl* control = ControlAtPoint({x_, y_});
    if (!control) return;
    TInputMessage message = pointMessage(button == SDL_BUTTON_LEFT ? TKind::imClick : TKind::imRightClick, *control);
    message.Shift = shiftBits(static_cast<Uint16>(SDL_GetModState()));
    poster_.post(message);
}

void PointerTracker::wheel(float notches, float across) {
    if (menus_.isOpen()) return;
    const TControl* target = controlUnderPointer();
    // Notches gathered over one control are dropped when the pointer is over another, so they
    // cannot scroll the wrong one. Fractions add up until collected: 0.25 and then 0.5 give 0.75.
    if (target != wheelTarget_) {
        wheelTarget_ = target;
        wheelNotches_ = 0.0f;
        wheelAcross_ = 0.0f;
    }
    wheelNotches_ += notches;
    wheelAcross_ += across;
}

bool PointerTracker::isPressed(const TControl& control) const {
    // Dragging off the control makes it look released and coming back presses it again, as long as
    // the button stays down.
    return capture_.grab == Grab::Control && capture_.control == &control && control.IsEnabledChain() &&
           modelRect(control.ScreenRect()).contains(x_, y_);
}

bool PointerTracker::closeBoxPressed(const TCustomForm& form) const {
    // The same test that release() makes before it posts imClose, so the box looks pressed just
    // when letting go would close the form.
    return capture_.grab == Grab::CloseBox && capture_.form == &form && formParts(form).closeBox.contains(x_, y_);
}

ScrollViewInput PointerTracker::scrollInput(const TControl& control, double time) {
    ScrollViewInput input;
    // Reading the input consumes it: the press and the notches are handed out once, and a second
    // call in the same turn no longer finds them.
    const bool pressed = scrollPress_ == &control;
    const bool wheeled = wheelTarget_ == &control && (wheelNotches_ != 0.0f || wheelAcross_ != 0.0f);
    // A waiting press or wheel turn counts as hovering even if the pointer has since moved away;
    // the control was under it when the event came.
    input.hovered = pressed || wheeled || controlUnderPointer() == &control;
    // A press is reported where it happened. If it came at y = 40 and the pointer is at 90 by now,
    // the view sees 40 this time and 90 at the next call.
    input.mouseX = pressed ? pressX_ : x_;
    input.mouseY = pressed ? pressY_ : y_;
    input.mousePressed = pressed;
    // A press and its release within one turn still count as a press.
    input.mouseDown = pressed || (leftDown_ && capture_.grab == Grab::ScrollBar && capture_.control == &control);
    input.time = time;
    if (pressed) scrollPress_ = nullptr;
    if (wheeled) {
        input.wheel = std::exchange(wheelNotches_, 0.0f);
        input.wheelAcross = std::exchange(wheelAcross_, 0.0f);
    }
    return input;
}

void PointerTracker::forget(const TComponent* component) {
    // Only addresses are compared, nothing is read through them. A grab is dropped whole, so the
    // release that follows finds nothing to click, close or drag.
    if (component == capture_.control || component == capture_.form) capture_ = {};
    if (component == hovered_) hovered_ = nullptr;
    if (component == scrollPress_) scrollPress_ = nullptr;
    if (component == wheelTarget_) wheelTarget_ = nullptr;
}

}  // namespace vclimgui
