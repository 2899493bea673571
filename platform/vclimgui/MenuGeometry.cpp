/*
 * Computes where menu bar items and drop-down panels lie, finds entries by point or by item, and
 * tells which items can be chosen or opened. A panel is first laid out at the origin, which gives
 * its size, and can then be moved and held within the desktop. Entries point to the model's menu
 * items and do not own them.
 */
#include "vclimgui/MenuGeometry.h"

#include <algorithm>

#include "vcl/ImgList.h"
#include "vclimgui/CaptionText.h"

namespace vclimgui {

namespace {

constexpr int barItemPadding = 6;  // each side of a bar item's caption
constexpr int panelBorder = 3;     // raised edge and a pixel of face
constexpr int lineHeight = 8;      // a separator's entry
constexpr int minItemHeight = 17;
constexpr int gutterPadding = 4;  // around the check or image column
constexpr int shortcutGap = 24;   // between the widest caption and the shortcuts
constexpr int arrowRoom = 20;     // the sub-menu arrow at the right

}  // namespace

std::vector<MenuEntry> layoutMenuBar(const TMenuItem& root, const Rect& bar, ImFont& font) {
    std::vector<MenuEntry> entries;
    int x = bar.left;
    // The limit is tested on an item's left edge, so the last one may reach past the bar's right
    // end. Hidden items are skipped without advancing x, which leaves no gap.
    for (int i = 0; i < root.GetCount() && x < bar.right; ++i) {
        TMenuItem* item = root.GetItem(i);
        if (!item->GetVisible()) continue;
        const int width = measureCaption(font, item->GetCaption().str(), true).width + 2 * barItemPadding;
        entries.push_back({item, {x, bar.top + 1, x + width, bar.bottom - 1}});
        x += width;
    }
    return entries;
}

// Separators and disabled items are found as well, so a caller must still check whether the entry
// can be used. The pointer refers into the entries vector and lasts only while that vector is
// unchanged.
const MenuEntry* MenuPanel::entryAt(int x, int y) const {
    for (const MenuEntry& e : entries)
        if (e.rect.contains(x, y)) return &e;
    return nullptr;
}

const MenuEntry* MenuPanel::entryOf(const TMenuItem* item) const {
    for (const MenuEntry& e : entries)
        if (e.item == item) return &e;
    return nullptr;
}

void MenuPanel::moveTo(int x, int y) {
    // The shift is worked out before bounds changes, then applied to the entries too, so
    // hit-testing stays aligned with the panel.
    const int dx = x - bounds.left;
    const int dy = y - bounds.top;
    bounds = {bounds.left + dx, bounds.top + dy, bounds.right + dx, bounds.bottom + dy};
    for (MenuEntry& e : entries) e.rect = {e.rect.left + dx, e.rect.top + dy, e.rect.right + dx, e.rect.bottom + dy};
}

MenuPanel layoutMenuPanel(TMenuItem& parent, TCustomImageList* images, ImFont& font) {
    MenuPanel panel;
    panel.parent = &parent;
    panel.images = images;
    const int imageWidth = images ? images->GetWidth() : 0;
    const int imageHeight = images ? images->GetHeight() : 0;
    // Without images an item is 17 high and the gutter is 16 + 8 = 24 wide. Images 16 high raise
    // the item to 19.
    const int itemHeight = std::max(minItemHeight, imageHeight + 3);
    const int gutter = std::max(16, imageWidth) + 2 * gutterPadding;

    int captionWidth = 0;
    int shortcutWidth = 0;
    int y = panelBorder;
    for (int i = 0; i < parent.GetCount(); ++i) {
        TMenuItem* item = parent.GetItem(i);
        if (!item->GetVisible()) continue;
        const int height = item->IsLine() ? lineHeight : itemHeight;
        // The right edge stays 0 until each caption and shortcut has been measured, because the
        // entries share one width.
        panel.entries.push_back({item, {panelBorder, y, 0, y + height}});
        y += height;
        // A separator takes height but has no say in the column widths.
        if (item->IsLine()) continue;
        captionWidth = std::max(captionWidth, measureCaption(font, item->GetCaption().str(), true).width);
        const AnsiString shortcut = ShortCutToText(item->GetShortCut());
        if (!shortcut.IsEmpty())
            shortcutWidth = std::max(shortcutWidth, measureCaption(font, shortcut.str(), false).width);
    }
    // With a gutter of 24, captions up to 60 wide and shortcuts up to 40, captions start at 27,
    // shortcuts at 111, and the panel is 174 wide.
    panel.textLeft = panelBorder + gutter;
    panel.shortcutLeft = panel.textLeft + captionWidth + shortcutGap;
    const int width = panel.shortcutLeft + shortcutWidth + arrowRoom + panelBorder;
    for (MenuEntry& e : panel.entries) e.rect.right = width - panelBorder;
    panel.bounds = {0, 0, width, y + panelBorder};
    return panel;
}

void keepOnDesktop(MenuPanel& panel, const Size& desktop) {
    // A panel 174 wide at 700 on a desktop 800 wide moves to 626. One wider than the desktop stays
    // at 0 and runs off the right.
    const int x = std::max(0, std::min(panel.bounds.left, desktop.width - panel.bounds.width()));
    const int y = std::max(0, std::min(panel.bounds.top, desktop.height - panel.bounds.height()));
    panel.moveTo(x, y);
}

bool hasVisibleItems(const TMenuItem& item) {
    for (int i = 0; i < item.GetCount(); ++i)
        if (item.GetItem(i)->GetVisible()) return true;
    return false;
}

// An item whose sub-items are all hidden counts as having none, so it can be chosen. No item
// satisfies both this test and the next.
bool isChoosable(const TMenuItem& item) { return item.GetEnabled() && !item.IsLine() && !hasVisibleItems(item); }

bool opensSubmenu(const TMenuItem& item) { return item.GetEnabled() && !item.IsLine() && hasVisibleItems(item); }

}  // namespace vclimgui
