/*
 * Times, places and draws the tool tip. Within a frame the offers come first and draw follows,
 * preferring an offered text to the application's hint. The wait runs from the last hover change,
 * and offering a different item counts as one.
 */
#include "vclimgui/ToolTips.h"

#include <algorithm>

#include "vcl/Forms.h"
#include "vclimgui/CaptionText.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/ModelFonts.h"
#include "vclimgui/PixelDraw.h"
#include "vclimgui/Text.h"

namespace vclimgui {

namespace {

constexpr int belowPointer = 20;  // clear of the arrow cursor
constexpr int paddingX = 3;
constexpr int paddingY = 2;

}  // namespace

void ToolTips::offer(const void* item, int part, std::string text, const Rect& textRect, const Rect& view,
                     std::int64_t now) {
    const Key key{item, part};
    // The same item is offered again frame after frame; restarting the clock each time would keep
    // the tip from ever falling due. A new item also undoes an earlier hide.
    if (key != offered_) {
        offered_ = key;
        hoverChanged(now);
    }
    offer_ =
        Offer{std::move(text), {std::max(textRect.left, view.left), textRect.top, textRect.right, textRect.bottom}};
}

bool ToolTips::wanted() const { return !hidden_ && (offer_ || !Application->GetToolTip().IsEmpty()); }

bool ToolTips::due(std::int64_t now) const {
    // A negative pause counts as zero. Hovering since 1000 with a pause of 500 is due from 1500
    // on, inclusive.
    return wanted() && now >= since_ + std::max(Application->GetHintPause(), 0);
}

int ToolTips::msUntilShown(std::int64_t now) const {
    if (!wanted()) return -1;
    const std::int64_t due = since_ + std::max(Application->GetHintPause(), 0);
    // A tip already due also gives -1, as there is nothing left to wait for.
    return due > now ? static_cast<int>(std::min<std::int64_t>(due - now, INT32_MAX)) : -1;
}

void ToolTips::draw(ImDrawList& dl, ModelFonts& fonts, int pointerX, int pointerY, const Size& desktop,
                    std::int64_t now) {
    // Forgetting the item when no offer came makes a return to it wait the full pause again. This
    // and the reset below precede the early return so that they also happen in frames without a
    // tip.
    if (!offer_) offered_ = {};
    byPointer_ = false;
    if (!due(now)) return;
    byPointer_ = !offer_;
    const std::string& text = offer_ ? offer_->text : Application->GetToolTip().str();
    ImFont& font = fonts.systemFace();
    // A text wider than the desktop goes on as many lines as it needs.
    const int room = desktop.width - 2 * paddingX - 2;
    const Size whole = measureCaption(font, text, false);
    const std::vector<std::string> lines =
        whole.width > room ? wrapToWidth(font, text, room) : std::vector<std::string>{text};
    int textWidth = 0;
    for (const std::string& line : lines) textWidth = std::max(textWidth, measureCaption(font, line, false).width);
    const int lineHeight = whole.height;
    const int width = textWidth + 2 * paddingX + 2;
    const int height = static_cast<int>(lines.size()) * lineHeight + 2 * paddingY + 2;
    // An item's text shows where it stands; the hint below the pointer.
    const int wantedX = offer_ ? offer_->at.left - paddingX - 1 : pointerX;
    // A tip taller than its row spreads over both sides: row top 40, row height 16 and tip height
    // 20 give 38.
    const int wantedY = offer_ ? offer_->at.top + (offer_->at.height() - height) / 2 : pointerY + belowPointer;
    // The right edge is pulled in first, then the left edge wins: desktop 800, width 120 and a
    // wanted 750 give 680, while a box wider than the desktop starts at 0.
    const int x = std::max(0, std::min(wantedX, desktop.width - width));
    const int y = std::max(0, std::min(wantedY, desktop.height - height));
    const Rect box{x, y, x + width, y + height};
    fillRect(dl, box, palette::infoBackground);
    frameRect(dl, box, palette::windowFrame);
    if (lines.size() == 1)
        return drawCaption(
            dl, box.inflated(-1), text,
            {.text = {.font = &font, .color = palette::windowText, .hAlign = HAlign::Center, .vAlign = VAlign::Center},
             .accelerators = false});
    int top = box.top + 1 + paddingY;
    for (const std::string& line : lines) {
        drawCaption(
            dl, {box.left + 1 + paddingX, top, box.right - 1, top + lineHeight}, line,
            {.text = {.font = &font, .color = palette::windowText, .vAlign = VAlign::Center}, .accelerators = false});
        top += lineHeight;
    }
}

ToolTips::Key ToolTips::cutTextAt(int x, int y) const {
    // Where visible parts overlap, the first one named wins. Outside them all the default key is
    // returned, so two such points compare equal in changesTip.
    for (const auto& [key, visible] : cut_)
        if (visible.contains(x, y)) return key;
    return {};
}

bool ToolTips::changesTip(int fromX, int fromY, int toX, int toY) const {
    return byPointer_ || !(cutTextAt(fromX, fromY) == cutTextAt(toX, toY));
}

}  // namespace vclimgui
