// The mouse on the desktop: what it is over and where (imHover, the cursor
// the model decides for that point), what it holds down (a button drawn
// pressed, a caption, frame or size grip being dragged, a splitter, a
// column divider, a scroll bar), and the messages its clicks and drags
// become. Open menus take it first, then an input capture of the model
// that wants it (a picker), for which it only hovers and clicks.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

#include "vcl/Forms.h"
#include "vcl/ListView.h"
#include "vclimgui/VirtualScrollView.h"

namespace vclimgui {

class MenuTracker;
class MessagePoster;
class ModelFonts;
class RowViews;
class ToolTips;

class PointerTracker {
public:
    PointerTracker(ModelFonts& fonts, MenuTracker& menus, RowViews& views, MessagePoster& poster, ToolTips& tips);
    ~PointerTracker();
    PointerTracker(const PointerTracker&) = delete;
    PointerTracker& operator=(const PointerTracker&) = delete;

    // Mouse and window-leave events; others are ignored. False for a move
    // that leaves everything drawn as it was: over the same thing, nothing
    // held down, no menu open, no tip to follow the pointer or to offer.
    bool handle(const SDL_Event& event, std::int64_t now);
    // What is under the pointer may change without it moving (a form
    // opened under it): posts imHover when it did, and shows the cursor.
    void refreshHover(std::int64_t now);
    // Shows the cursor the model decides now (Screen->Cursor changed).
    void refreshCursor();

    // Read while drawing.
    bool isPressed(const TControl& control) const;
    bool closeBoxPressed(const TCustomForm& form) const;
    const TComponent* hovered() const { return hovered_; }
    bool inside() const { return inside_; }
    int x() const { return x_; }
    int y() const { return y_; }
    // The input a control's scroll view takes this frame: its wheel turns
    // and a press on its scroll bar are handed over once.
    ScrollViewInput scrollInput(const TControl& control, double time);

    void forget(const TComponent* component);

private:
    // Captured: a press made while the model's input capture had the pointer.
    enum class Grab { None, Control, RightControl, ScrollBar, CloseBox, Move, Resize, Splitter, Column, Captured };
    struct Capture {
        Grab grab = Grab::None;
        TControl* control = nullptr;
        TCustomForm* form = nullptr;
        int edges = 0;
        int column = -1;
        int startWidth = 0;  // the column's when it was grabbed
        TRect start{};
        int startX = 0;
        int startY = 0;
    };
    // What the pointer is over, as the model hears of it.
    struct Over {
        TComponent* target = nullptr;
        TPoint point;  // in the target's client coordinates
    };

    Over over() const;
    TCursor cursorNow(const Over& at) const;
    void moveTo(int x, int y, std::int64_t now);
    void press(std::uint8_t button, int clicks);
    void pressControl(TControl& control, int clicks);
    void pressMiddle();
    // A press that grabs a part of a control rather than clicking it.
    bool grabsPart(TControl& control, int clicks);
    void release(std::uint8_t button, int clicks);
    // Notches away from the user, and to the right on a sideways wheel.
    void wheel(float notches, float across);
    void drag();
    void postClick(TControl& control, int clicks);
    // A message at the pointer, in the control's client coordinates.
    TInputMessage pointMessage(TInputMessage::TKind kind, TControl& control) const;
    bool onScrollBar(const TControl& control) const;
    // The row the last frame showed under the pointer, if any.
    TListItem* listRowUnderPointer(TCustomListView& list) const;
    TControl* controlUnderPointer() const;
    // Whether the model's input capture has the pointer now.
    bool captured() const;
    void releaseCaptured(std::uint8_t button);
    void setCursor(SDL_SystemCursor cursor);

    ModelFonts& fonts_;
    MenuTracker& menus_;
    RowViews& views_;
    MessagePoster& poster_;
    ToolTips& tips_;

    int x_ = 0;
    int y_ = 0;
    bool inside_ = false;
    bool leftDown_ = false;
    Capture capture_;
    TComponent* hovered_ = nullptr;
    TPoint hoveredPoint_;
    // Handed to the next frame's scroll views.
    const TControl* scrollPress_ = nullptr;
    int pressX_ = 0;
    int pressY_ = 0;
    const TControl* wheelTarget_ = nullptr;
    float wheelNotches_ = 0.0f;
    float wheelAcross_ = 0.0f;

    std::map<SDL_SystemCursor, SDL_Cursor*> cursors_;
    SDL_SystemCursor cursor_ = SDL_SYSTEM_CURSOR_ARROW;
};

}  // namespace vclimgui
