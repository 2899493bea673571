// User input as the component model receives it. The renderer, the script
// player and the tests all post the same messages; Application's loop takes
// them one at a time and hands each to its target.
#pragma once

#include <cstdint>
#include <vector>

#include "rtl/Classes.h"

struct TInputMessage {
    enum TKind {
        imHover,         // the pointer is over Target (a control, tool button or menu item); null: over nothing
        imClick,         // left click on Target at X, Y (client coordinates)
        imDblClick,      // double click on Target
        imRightClick,    // right click: focus, then Target's popup menu
        imKey,           // Key with Shift pressed; goes to the form Target (null: the active form)
        imText,          // Text typed into the focused control
        imFocus,         // Target takes the focus
        imChooseMenu,    // the menu item Target is chosen (a top-level item: its menu opened)
        imCloseMenu,     // the open popup menu is dismissed
        imSelectNode,    // Item (a tree node) of the tree view Target is clicked
        imExpandNode,    // Item is expanded
        imCollapseNode,  // Item is collapsed
        imSelectRow,     // Item (a list item) of the list view Target is clicked
        imClose,         // the form Target's close box
        imActivate,      // the form Target is clicked while another form is active
        imResize,        // the form Target gets the outer size X by Y
        imMove,          // the form Target moves to X, Y
        imDragSplitter,  // the splitter Target is dragged by X pixels
        imResizeColumn,  // the column at index X of the list view Target gets the width Y
        imFitColumn,     // the column at index X of the list view Target fits its texts and caption
        imPress,         // the left button goes down on Target at X, Y (the click follows when it comes up there)
        imDrag,          // the pointer moves to X, Y of Target with the left button held since an imPress on it
        imMiddleClick,   // the middle button on Target at X, Y: an edit box pastes the primary selection there
    };
    TKind Kind = imHover;
    TComponent* Target = nullptr;
    TPersistent* Item = nullptr;  // a tree node or list item
    int X = 0;
    int Y = 0;
    std::uint16_t Key = 0;
    std::uint32_t Shift = 0;  // TShiftState bits
    AnsiString Text;
};

// The messages that every poster makes: a kind for a target (at X, Y of its
// client area, where a position applies), and the kinds that carry an item,
// a key or a text.
TInputMessage InputMessage(TInputMessage::TKind kind, TComponent* target, int x = 0, int y = 0);
TInputMessage ItemMessage(TInputMessage::TKind kind, TComponent* target, TPersistent* item);
TInputMessage KeyMessage(TComponent* target, std::uint16_t key, std::uint32_t shift = 0);
TInputMessage TextMessage(const AnsiString& text);

// Messages wait here until the loop takes them. A message whose target or
// item is destroyed before then is dropped, so no message reaches freed memory.
// The queue keeps its storage from one message to the next: it lives as long
// as the process, and blocks that came and went with the messages (as a
// deque's do) would leave the heap's count of bytes in use depending on where
// each new block happened to be cut, which would blur any count of what an
// action leaves behind.
class TMessageQueue {
public:
    void Post(const TInputMessage& message) { FMessages.push_back(message); }
    bool Empty() const { return FFirst == FMessages.size(); }
    std::size_t Size() const { return FMessages.size() - FFirst; }
    TInputMessage Take();
    void Forget(const TObject* object);
    void Clear() {
        FMessages.clear();
        FFirst = 0;
    }

private:
    std::vector<TInputMessage> FMessages;  // from FFirst on; those before it are taken
    std::size_t FFirst = 0;
};

TMessageQueue& InputQueue();
