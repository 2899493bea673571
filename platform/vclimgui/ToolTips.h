// The tool tip: the model's short hint (Application->GetToolTip()) shown
// by the pointer once it has rested for the hint pause, or, in its place,
// the whole text of a tree node or list cell that its view cuts off, shown
// over the text itself. A click or a key hides it until the pointer moves
// onto something else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "vclimgui/Rect.h"

namespace vclimgui {

class ModelFonts;

class ToolTips {
public:
    void hoverChanged(std::int64_t now) {
        since_ = now;
        hidden_ = false;
    }
    void hide() { hidden_ = true; }
    // Offers last one frame: each frame forgets the last one's.
    void beginFrame() { offer_.reset(); }
    // A drawer offers the whole text of the item under the pointer that it
    // cut off, beginning at `textRect` on the desktop in a view whose rows
    // show in `view` (a text cut off on the left is shown from the view's
    // edge). `item` and `part` (a column) tell items apart: resting starts
    // anew on another one.
    void offer(const void* item, int part, std::string text, const Rect& textRect, const Rect& view, std::int64_t now);
    // Milliseconds until a waiting tip shows; -1 when none waits.
    int msUntilShown(std::int64_t now) const;
    // Below and right of the pointer, kept on the desktop; an offered text
    // over its item.
    void draw(ImDrawList& dl, ModelFonts& fonts, int pointerX, int pointerY, const Size& desktop, std::int64_t now);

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

    std::int64_t since_ = 0;
    bool hidden_ = true;
    std::optional<Offer> offer_;
    Key offered_;  // the item offered in the frame before, if any
};

}  // namespace vclimgui
