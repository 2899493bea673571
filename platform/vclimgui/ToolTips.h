// The tool tip: the model's short hint (Application->GetToolTip()) shown
// by the pointer once it has rested for the hint pause, or, in its place,
// the whole text of a tree node or list cell that its view cuts off, shown
// over the text itself, on as many lines as a text wider than the desktop
// needs. A click or a key hides it until the pointer moves onto something
// else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vclimgui/Rect.h"

namespace vclimgui {

class ModelFonts;

class ToolTips {
public:
    void hoverChanged(std::int64_t now) {
        since_ = now;
        hidden_ = false;
        dueInLastFrame_ = false;
    }
    void hide() { hidden_ = true; }
    // Offers and cut texts last one frame: each frame forgets the last one's.
    void beginFrame() {
        offer_.reset();
        cut_.clear();
    }
    // A drawer names every text it cuts off in the view under the pointer,
    // where it shows (`visible`), whether the pointer is over it or not; a
    // pointer move within one such text, or outside all of them, changes
    // no tip (see changesTip).
    void cutText(const void* item, int part, const Rect& visible) { cut_.push_back({{item, part}, visible}); }
    // A drawer offers the whole text of the item under the pointer that it
    // cut off, beginning at `textRect` on the desktop in a view whose rows
    // show in `view` (a text cut off on the left is shown from the view's
    // edge). `item` and `part` (a column) tell items apart: resting starts
    // anew on another one.
    void offer(const void* item, int part, std::string text, const Rect& textRect, const Rect& view, std::int64_t now);
    // Milliseconds until a waiting tip shows; -1 when none waits.
    int msUntilShown(std::int64_t now) const;
    // After each frame: whether it came when the tip was due.
    void endFrame(std::int64_t now) { dueInLastFrame_ = due(now); }
    // The tip's time has come since the last frame: another one shows it.
    bool dueSinceLastFrame(std::int64_t now) const { return due(now) && !dueInLastFrame_; }
    // Below and right of the pointer, kept on the desktop; an offered text
    // over its item.
    void draw(ImDrawList& dl, ModelFonts& fonts, int pointerX, int pointerY, const Size& desktop, std::int64_t now);
    // Whether the pointer moving between the points, over the same thing,
    // changes what the tip shows or offers: a tip shown by the pointer
    // follows it, and a cut-off text entered or left may offer one.
    bool changesTip(int fromX, int fromY, int toX, int toY) const;

private:
    struct Offer {
        std::string text;
        Rect at;
    };
    struct Key {
        const void* item = nullptr;
        int part = -1;
        friend bool operator==(const Key&, const Key&) = default;
    };

    bool wanted() const;
    bool due(std::int64_t now) const;
    Key cutTextAt(int x, int y) const;

    std::int64_t since_ = 0;
    bool hidden_ = true;
    std::optional<Offer> offer_;
    Key offered_;  // the item offered in the frame before, if any
    std::vector<std::pair<Key, Rect>> cut_;
    bool byPointer_ = false;  // the last frame showed the model's hint below the pointer
    bool dueInLastFrame_ = false;
};

}  // namespace vclimgui
