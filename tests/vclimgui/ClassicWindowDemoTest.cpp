// Draws a mock classic application window from the primitives and writes it
// to the build tree as classic_window_demo.png, so the look can be checked
// by eye after a change.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/vclimgui/RenderHarness.h"
#include "vclimgui/Bevel.h"
#include "vclimgui/ClassicMetrics.h"
#include "vclimgui/ClassicPalette.h"
#include "vclimgui/Glyphs.h"
#include "vclimgui/Lines.h"
#include "vclimgui/MessageIcon.h"
#include "vclimgui/PixelDraw.h"
#include "vclimgui/StatusPanel.h"
#include "vclimgui/Text.h"
#include "vclimgui/TitleBar.h"
#include "vclimgui/VirtualScrollView.h"

namespace vclimgui {
namespace {

// 16 x 16 icons as pixel rows: '.' transparent, others from the legend.
std::vector<std::uint8_t> iconPixels(const std::array<std::string_view, 16>& rows) {
    // The array type fixes the number of rows but not their length, so each must hold exactly 16
    // characters; a short one would shift the pixels after it. The result is 16 x 16 x 4 = 1024
    // bytes, top row first.
    std::vector<std::uint8_t> rgba;
    for (std::string_view row : rows)
        for (char c : row) {
            // A character outside the legend falls through to 0 like '.', so a mistyped one shows
            // as a hole in the icon.
            const ImU32 colour = c == 'k'   ? rgb(0, 0, 0)
                                 : c == 'y' ? rgb(0xFF, 0xD8, 0x50)
                                 : c == 'o' ? rgb(0xC0, 0x90, 0x20)
                                 : c == 'w' ? rgb(0xFF, 0xFF, 0xFF)
                                 : c == 'b' ? rgb(0x20, 0x50, 0xC0)
                                 : c == 'c' ? rgb(0x80, 0xB0, 0xF0)
                                            : 0;
            const Rgba p = Rgba::of(colour);
            // The channels are written one by one in the order red, green, blue, alpha, so the
            // upload does not depend on how ImU32 packs them.
            rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
        }
    return rgba;
}

constexpr std::array<std::string_view, 16> folderIcon{
    "................", "................", "..kkkkk.........", ".koyyyyk........",
    ".kyyyyyykkkkkkk.", ".kyyyyyyyyyyyyko", ".kyyyyyyyyyyyyko", ".kyyyyyyyyyyyyko",
    ".kyyyyyyyyyyyyko", ".kyyyyyyyyyyyyko", ".kyyyyyyyyyyyyko", ".kyyyyyyyyyyyyko",
    ".kyyyyyyyyyyyyko", ".kkkkkkkkkkkkkko", "..oooooooooooooo", "................"};
constexpr std::array<std::string_view, 16> objectIcon{
    "................", "....kkkkkkkk....", "...kccccccckk...", "..kccccccckbk...",
    ".kkkkkkkkkbbk...", ".kwwwwwwwkbbk...", ".kwbbbbbwkbbk...", ".kwbwwwbwkbbk...",
    ".kwbwwwbwkbbk...", ".kwbbbbbwkbk....", ".kwwwwwwwkk.....", ".kkkkkkkkk......",
    "................", "................", "................", "................"};

// Paints the parts of the mock window into one draw list. It holds only references and is made
// anew for each frame. Later calls cover earlier ones, so the callers draw backgrounds first, and
// window and menuBar return the space left for what comes next.
struct Demo {
    ImDrawList& dl;
    Desktop& desktop;
    ImFont& regular;
    ImFont& bold;

    TextStyle text(ImU32 colour = palette::windowText, VAlign v = VAlign::Center) const {
        return {.font = &regular, .color = colour, .vAlign = v};
    }

    // Draws the frame and title bar and returns the client area. For {20, 20, 700, 500} the
    // four-pixel border leaves 24 to 696 across and 24 to 496 down; the client begins one pixel
    // below the caption.
    Rect window(const Rect& r, std::string_view caption, bool active) const {
        fillRect(dl, drawEdge(dl, r, Edge::Raised), palette::buttonFace);
        const Rect inside = r.inflated(-4);
        drawTitleBar(dl, {inside.left, inside.top, inside.right, inside.top + metrics::captionHeight}, caption,
                     {.font = &bold, .active = active});
        return {inside.left, inside.top + metrics::captionHeight + 1, inside.right, inside.bottom};
    }

    int menuBar(const Rect& client) const {
        int x = client.left + 2;
        for (std::string_view item : {"File", "Edit", "View", "Help"}) {
            // The extra 12 pixels give six on each side of the centred text, and the items stand
            // edge to edge.
            const int w = measureText(regular, item).width + 12;
            const Rect r{x, client.top, x + w, client.top + 19};
            // One item is shown as if the mouse were over it. The frame goes down before the text
            // so that it does not cover the label.
            if (item == "View") drawToolButton(dl, r, ToolButtonState::Hot, desktop.dither());
            drawText(
                dl, r, item,
                {.font = &regular, .color = palette::menuText, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
            x += w;
        }
        // The bottom of the bar, where the caller starts the toolbar.
        return client.top + 19;
    }

    void toolBar(int left, int top, int right, const Texture& folder, const Texture& object) const {
        drawHorizontalSeparator(dl, left, right, top);
        const ToolButtonState states[] = {ToolButtonState::Flat, ToolButtonState::Hot,     ToolButtonState::Pressed,
                                          ToolButtonState::Flat, ToolButtonState::Checked, ToolButtonState::Flat};
        int x = left + 4;
        // The count must match the states array above.
        for (int i = 0; i < 6; ++i) {
            // A group gap of eight pixels comes before the fourth button. Three buttons of 23 end
            // at left + 73, the line stands at left + 75 and the next button starts at left + 81.
            if (i == 3) {
                drawVerticalSeparator(dl, x + 2, top + 5, top + 25);
                x += 8;
            }
            const Rect r{x, top + 4, x + 23, top + 26};
            drawToolButton(dl, r, states[i], desktop.dither());
            // The comparison becomes 0 or 1, so the picture of a pressed or checked button sits
            // one pixel further right and down, as if pushed in.
            const int shift = states[i] == ToolButtonState::Pressed || states[i] == ToolButtonState::Checked;
            drawTexture(dl, i % 2 ? object : folder, r.left + 3 + shift, r.top + 3 + shift);
            x += 23;
        }
    }

    void tree(VirtualScrollView& view, const Rect& r, const Texture& folder, const Texture& object) const {
        struct Node {
            int depth;
            bool expandable;
            bool expanded;
            const char* name;
        };
        // The visible rows in drawing order, already flattened: children follow an expanded
        // parent, and a collapsed one has none listed. Depth serves only to indent, so changing an
        // expanded flag turns the arrow but hides no rows.
        static constexpr Node nodes[] = {{0, true, true, "Application"},
                                         {1, true, true, "MainForm: TMainForm"},
                                         {2, true, false, "MainMenu1: TMainMenu"},
                                         {2, true, true, "ToolBar1: TToolBar"},
                                         {3, false, false, "ToolButton1: TToolButton"},
                                         {3, false, false, "ToolButton2: TToolButton"},
                                         {2, true, false, "TreeView1: TTreeView"},
                                         {2, false, false, "ListView1: TListView"},
                                         {2, false, false, "StatusBar1: TStatusBar"},
                                         {1, true, false, "Screen: TScreen"},
                                         {1, true, false, "Clipboard: TClipboard"},
                                         {0, true, false, "Packages"},
                                         {0, true, false, "Forms"},
                                         {0, false, false, "Data modules"}};
        const Rect inside = drawEdge(dl, r, Edge::Sunken);
        fillRect(dl, inside, palette::window);
        // The view needs the row count and height, here 14 rows of 18 pixels, before draw can tell
        // which rows to ask for.
        view.layout(inside, std::size(nodes), 18);
        view.draw(dl, {}, desktop.dither(), [&](std::int64_t row, const Rect& rr) {
            const Node& n = nodes[row];
            // Each level indents by 19 pixels, so depth 3 starts 2 + 57 = 59 from the row's left.
            // The arrow's 16 pixels stay reserved on rows without one, which keeps the icons of a
            // level in line.
            const int x = rr.left + 2 + n.depth * 19;
            if (n.expandable) drawExpandArrow(dl, {x, rr.top, x + 16, rr.bottom}, n.expanded, palette::windowText);
            drawTexture(dl, n.expandable ? folder : object, x + 17, rr.top + 1);
            const Size size = measureText(regular, n.name);
            // The label starts two pixels after the 16-pixel icon and is four wider than its text.
            // Taking two off each side below gives the text its measured width back, with the
            // highlight showing around it.
            const Rect label{x + 35, rr.top + 1, x + 35 + size.width + 4, rr.bottom - 1};
            const bool selected = row == 4;
            if (selected) fillRect(dl, label, palette::highlight);
            drawText(dl, label.inflated(-2), n.name, text(selected ? palette::highlightText : palette::windowText));
            // Drawn last, or the highlight would cover it.
            if (selected) drawFocusRect(dl, label, palette::buttonShadow);
        });
    }

    void reportList(VirtualScrollView& view, const Rect& r) const {
        const Rect inside = drawEdge(dl, r, Edge::Sunken);
        fillRect(dl, inside, palette::window);
        view.layout(inside, 1'000'000, 17, 18);
        // Opens the list at its end, where the selected row is. This has to follow layout, since
        // the furthest top row depends on the height just given. The view outlives the frame, so
        // on the second one the top row is no longer 0 and the position is kept.
        if (view.scroller().topRow() == 0) view.scroller().scrollTo(view.scroller().maxTopRow());

        const Rect header = view.headerArea();
        const std::array<int, 3> widths{140, 130, 110};
        const char* titles[] = {"Name", "Value", "Type"};
        // The right edge of each column, filled while the header is drawn and used by the rows
        // below for cell text, highlight and grid lines. With these widths the edges lie 140, 270
        // and 380 from the header's left.
        std::array<int, 3> rights{};
        int x = header.left;
        for (int i = 0; i < 3; ++i) {
            drawButton(dl, {x, header.top, x + widths[i], header.bottom}, {});
            drawText(dl, {x + 6, header.top, x + widths[i] - 4, header.bottom}, titles[i], text());
            x += widths[i];
            rights[i] = x;
        }
        // A blank header piece fills what the columns leave over. The maximum keeps its width at
        // zero, not negative, when the columns are wider than the header.
        drawButton(dl, {x, header.top, std::max(x, header.right), header.bottom}, {});

        view.draw(dl, {}, desktop.dither(), [&](std::int64_t row, const Rect& rr) {
            const bool selected = row == 999'995;
            const ImU32 ink = selected ? palette::highlightText : palette::windowText;
            // The highlight ends at the last column, not at the row's end, and leaves the bottom
            // pixel free for the grid line.
            if (selected) fillRect(dl, {rr.left, rr.top, rights[2], rr.bottom - 1}, palette::highlight);
            // The cells are computed from the row number, so a million rows need no storage. Row
            // 999'995 reads "Item999995", 6'999'965 % 1000 = 965, and "Integer", as the remainder
            // by 3 is 2.
            const std::string cells[] = {"Item" + std::to_string(row), std::to_string(row * 7 % 1000),
                                         row % 3 ? "Integer" : "String"};
            // The same six pixels on the left and four on the right as in the header keep the
            // titles and cells aligned.
            for (int i = 0; i < 3; ++i)
                drawText(dl, {rights[i] - widths[i] + 6, rr.top, rights[i] - 4, rr.bottom - 1}, cells[i], text(ink));
            // Comes after the highlight so that the lines stay visible across the selected row.
            drawGridLines(dl, rr, rights, rr.top, 17, palette::gridLine);
        });
    }

    void statusBar(const Rect& r) const {
        // The first panel has a fixed width and the second takes the rest, two pixels apart.
        drawStatusPanel(dl, {r.left, r.top, r.left + 260, r.bottom}, "1,000,000 objects", text());
        drawStatusPanel(dl, {r.left + 262, r.top, r.right, r.bottom}, "Item999995 selected", text());
    }

    void popupMenu(int x, int y) const {
        // The height is fixed and not worked out from the items: 3 above, five rows of 17 and 8
        // for the separator reach 96 of the 100 pixels. Another item needs a larger number here.
        const Rect r{x, y, x + 150, y + 100};
        fillRect(dl, drawEdge(dl, r, Edge::Raised), palette::menu);
        int top = y + 3;
        // Each call draws at top and then moves it down one row, so the order of the calls is the
        // order in the menu.
        const auto item = [&](std::string_view label, bool check, bool dot, bool hot) {
            const Rect row{x + 3, top, r.right - 3, top + 17};
            if (hot) fillRect(dl, row, palette::highlight);
            const ImU32 ink = hot ? palette::highlightText : palette::menuText;
            if (check) drawCheckMark(dl, row.left + 5, row.top + 5, ink);
            if (dot) drawRadioDot(dl, row.left + 7, row.top + 7, ink);
            drawText(dl, {row.left + 20, row.top, row.right, row.bottom}, label, text(ink));
            top += 17;
        };
        item("Toolbar", true, false, false);
        item("Status Bar", true, false, false);
        drawHorizontalSeparator(dl, x + 4, r.right - 4, top + 3);
        // The separator takes eight pixels of its own, with the line three pixels into them.
        top += 8;
        item("Tree", false, true, false);
        item("Refresh", false, false, true);
        // The submenu arrow belongs to "Go to" and is drawn before that item, because the call
        // moves top on to the next row.
        drawArrow(dl, {r.right - 18, top, r.right - 6, top + 17}, ArrowDirection::Right, palette::menuText);
        item("Go to", false, false, false);
    }

    void messageBox(const Rect& r) const {
        const Rect client = window(r, "Confirm", true);
        drawMessageIcon(dl, client.left + 12, client.top + 12, MessageIconKind::Confirmation);
        drawText(dl, {client.left + 56, client.top + 12, client.right - 8, client.top + 44},
                 "Delete the selected component?", text());
        const int y = client.bottom - 32;
        // The buttons are placed around the middle, each 75 wide with ten pixels between them. In
        // a client from 374 to 646 the middle is 510, so Yes spans 430 to 505 and No 515 to 590.
        const int mid = (client.left + client.right) / 2;
        drawButton(dl, {mid - 80, y, mid - 5, y + 23}, {.isDefault = true});
        drawText(dl, {mid - 80, y, mid - 5, y + 23}, "Yes",
                 {.font = &regular,
                  .color = palette::windowText,
                  .underline = false,
                  .hAlign = HAlign::Center,
                  .vAlign = VAlign::Center});
        // Set four pixels inside the Yes button on every side and drawn over its face, which marks
        // it as both the default and the focused button.
        drawFocusRect(dl, {mid - 76, y + 4, mid - 9, y + 19}, palette::windowText);
        drawButton(dl, {mid + 5, y, mid + 80, y + 23}, {});
        drawText(dl, {mid + 5, y, mid + 80, y + 23}, "No",
                 {.font = &regular, .color = palette::windowText, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
    }

    void controlSampler(int x, int y) const {
        const MessageIconKind kinds[] = {MessageIconKind::Error, MessageIconKind::Warning, MessageIconKind::Information,
                                         MessageIconKind::Confirmation};
        // Two by two: the remainder picks the column and the quotient the row, so the fourth icon
        // lands at x + 48, y + 44.
        for (int i = 0; i < 4; ++i) drawMessageIcon(dl, x + i % 2 * 48, y + i / 2 * 44, kinds[i]);
        // The icon grid takes 88 pixels, and 12 more separate it from the controls, which follow
        // every 20 pixels.
        const int rows = y + 100;
        // The first flag sets the mark and the second whether the control is enabled, as the
        // labels beside the four controls tell. The labels name their own colour because they
        // stand outside the mock window, with no light face behind them.
        drawCheckBox(dl, x, rows + 2, true, true);
        drawText(dl, {x + 18, rows, x + 150, rows + 16}, "Checked", text(palette::captionText));
        drawCheckBox(dl, x, rows + 22, false, false);
        drawText(dl, {x + 18, rows + 20, x + 150, rows + 36}, "Disabled", text(palette::captionText));
        drawRadioButton(dl, x, rows + 42, true, true);
        drawText(dl, {x + 18, rows + 40, x + 150, rows + 56}, "Chosen", text(palette::captionText));
        drawRadioButton(dl, x, rows + 62, false, true);
        drawText(dl, {x + 18, rows + 60, x + 150, rows + 76}, "Not chosen", text(palette::captionText));
    }
};

TEST(ClassicWindowDemo, RendersTheMockWindowToAPng) {
    testing::RenderHarness harness(900, 560);
    Desktop& desktop = harness.desktop();
    const Texture& folder = desktop.textures().upload("folder", 16, 16, iconPixels(folderIcon));
    const Texture& object = desktop.textures().upload("object", 16, 16, iconPixels(objectIcon));
    // The views live outside the frame loop so that the list's scroll position carries over from
    // the first frame to the second.
    VirtualScrollView treeView;
    VirtualScrollView listView;
    // Both weights are requested before the first frame and the results dropped; Demo asks for its
    // fonts again in each frame.
    desktop.fonts().font({.name = "MS Sans Serif", .height = -11});
    desktop.fonts().font({.name = "MS Sans Serif", .height = -11, .bold = true});

    // Each frame replaces the image, so the file gets the second one.
    Image image(0, 0);
    for (int frame = 0; frame < 2; ++frame) {  // the second frame has every font built
        image = harness.render([&](ImDrawList& dl) {
            Demo demo{dl, desktop, desktop.fonts().font({.height = -11}),
                      desktop.fonts().font({.height = -11, .bold = true})};
            // The window comes first because the parts after it take their places from its client
            // area and are painted over its face.
            const Rect client = demo.window({20, 20, 700, 500}, "Object Inspector - Quorvane", false);
            const int menuBottom = demo.menuBar(client);
            demo.toolBar(client.left, menuBottom, client.right, folder, object);
            // The toolbar's buttons end 26 pixels below the menu, so 30 leaves four before the
            // panes. The 22 taken off at the bottom hold a gap of two and a status bar of 20.
            const int paneTop = menuBottom + 30;
            const int paneBottom = client.bottom - 22;
            demo.tree(treeView, {client.left, paneTop, client.left + 260, paneBottom}, folder, object);
            demo.reportList(listView, {client.left + 264, paneTop, client.right, paneBottom});
            demo.statusBar({client.left, paneBottom + 2, client.right, client.bottom});
            // Overlaps the lower part of the main window and reaches 20 pixels below it, so it
            // must be drawn after the panes to lie on top.
            demo.messageBox({370, 380, 650, 520});
            // The menu and the samples stand to the right of the window, which ends at 700. The
            // menu spans 725 to 875 of the 900 pixels and ends at 130, above the samples at 160.
            demo.popupMenu(725, 30);
            demo.controlSampler(725, 160);
        });
    }
    writePng(image, GUI_DEMO_PNG);
    EXPECT_TRUE(std::filesystem::exists(GUI_DEMO_PNG));
}

}  // namespace
}  // namespace vclimgui
