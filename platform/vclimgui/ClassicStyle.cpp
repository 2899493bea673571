/*
 * Fills an ImGuiStyle with a flat, square-cornered light look. applyClassicStyle resets the
 * struct, sets its metrics, then passes the colour array to applyColours. That takes packed
 * palette constants and converts each through colour, which also sets the opacity. ImGui's current
 * context is not touched: the only style changed is the one the caller passes in.
 */
#include "vclimgui/ClassicStyle.h"

#include "vclimgui/ClassicPalette.h"

namespace vclimgui {

namespace {

// The packed colour's own alpha is replaced, so translucency is given apart from the palette. For
// instance, highlight with alpha 0.35 becomes about (0.04, 0.14, 0.42, 0.35).
ImVec4 colour(ImU32 c, float alpha = 1.0f) {
    ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
    v.w = alpha;
    return v;
}

// The pointer must lead to the whole style.Colors array, as it is indexed by ImGuiCol_ values.
// Entries not assigned here, such as the plot colours, keep what they held before.
void applyColours(ImVec4* c) {
    using namespace palette;
    c[ImGuiCol_Text] = colour(windowText);
    c[ImGuiCol_TextDisabled] = colour(grayText);
    c[ImGuiCol_WindowBg] = colour(buttonFace);
    c[ImGuiCol_ChildBg] = colour(window);
    c[ImGuiCol_PopupBg] = colour(menu);
    c[ImGuiCol_Border] = colour(buttonShadow);
    // ImGui draws the border shadow one pixel down-right of the border: in
    // white that reads as the classic etched line.
    c[ImGuiCol_BorderShadow] = colour(buttonHighlight);
    c[ImGuiCol_FrameBg] = colour(window);
    // Hovered and active match the idle field, so a text box does not change colour under the
    // pointer.
    c[ImGuiCol_FrameBgHovered] = colour(window);
    c[ImGuiCol_FrameBgActive] = colour(window);
    c[ImGuiCol_TitleBg] = colour(inactiveCaption);
    c[ImGuiCol_TitleBgActive] = colour(activeCaption);
    c[ImGuiCol_TitleBgCollapsed] = colour(inactiveCaption);
    c[ImGuiCol_MenuBarBg] = colour(menu);
    c[ImGuiCol_ScrollbarBg] = colour(buttonFace);
    c[ImGuiCol_ScrollbarGrab] = colour(buttonFace);
    c[ImGuiCol_ScrollbarGrabHovered] = colour(buttonFace);
    c[ImGuiCol_ScrollbarGrabActive] = colour(buttonFace);
    c[ImGuiCol_CheckMark] = colour(windowText);
    c[ImGuiCol_SliderGrab] = colour(buttonFace);
    c[ImGuiCol_SliderGrabActive] = colour(buttonFace);
    c[ImGuiCol_Button] = colour(buttonFace);
    c[ImGuiCol_ButtonHovered] = colour(buttonFace);
    c[ImGuiCol_ButtonActive] = colour(buttonShadow);
    // ImGui draws text in one colour whatever lies under it, so selections
    // take the highlight translucent to keep black text readable; the
    // model's own lists use the full highlight with highlight text.
    c[ImGuiCol_Header] = colour(highlight, 0.35f);
    // Weaker than the selection's 0.35, so a selected row turns paler while the pointer is over
    // it.
    c[ImGuiCol_HeaderHovered] = colour(highlight, 0.25f);
    c[ImGuiCol_HeaderActive] = colour(highlight, 0.35f);
    c[ImGuiCol_Separator] = colour(buttonShadow);
    c[ImGuiCol_SeparatorHovered] = colour(buttonShadow);
    c[ImGuiCol_SeparatorActive] = colour(buttonDarkShadow);
    // Zero alpha hides the grip until it is hovered or dragged.
    c[ImGuiCol_ResizeGrip] = colour(buttonFace, 0.0f);
    c[ImGuiCol_ResizeGripHovered] = colour(buttonShadow);
    c[ImGuiCol_ResizeGripActive] = colour(buttonDarkShadow);
    c[ImGuiCol_Tab] = colour(buttonFace);
    c[ImGuiCol_TabHovered] = colour(buttonFace);
    c[ImGuiCol_TabActive] = colour(buttonFace);
    c[ImGuiCol_TabUnfocused] = colour(buttonFace);
    c[ImGuiCol_TabUnfocusedActive] = colour(buttonFace);
    c[ImGuiCol_TableHeaderBg] = colour(buttonFace);
    c[ImGuiCol_TableBorderStrong] = colour(buttonShadow);
    c[ImGuiCol_TableBorderLight] = colour(gridLine);
    c[ImGuiCol_TableRowBg] = colour(window);
    // Equal to the ordinary row colour, so a table that asks for alternating rows shows no
    // stripes.
    c[ImGuiCol_TableRowBgAlt] = colour(window);
    c[ImGuiCol_TextSelectedBg] = colour(highlight, 0.35f);
    c[ImGuiCol_DragDropTarget] = colour(highlight);
    c[ImGuiCol_NavHighlight] = colour(windowText);
    c[ImGuiCol_NavWindowingHighlight] = colour(highlight);
    c[ImGuiCol_NavWindowingDimBg] = colour(appWorkspace, 0.3f);
    // Zero alpha leaves whatever lies behind a modal popup undimmed.
    c[ImGuiCol_ModalWindowDimBg] = colour(appWorkspace, 0.0f);
}

}  // namespace

void applyClassicStyle(ImGuiStyle& style) {
    // Has to come first: it drops earlier changes, so a repeated call ends in the same style.
    style = ImGuiStyle();
    style.Alpha = 1.0f;
    style.WindowPadding = ImVec2(4, 4);
    style.FramePadding = ImVec2(3, 3);
    style.ItemSpacing = ImVec2(6, 4);
    style.ItemInnerSpacing = ImVec2(4, 4);
    style.CellPadding = ImVec2(4, 1);
    style.IndentSpacing = 19;
    style.ScrollbarSize = 16;
    style.GrabMinSize = 8;
    style.WindowTitleAlign = ImVec2(0.0f, 0.5f);
    style.WindowRounding = style.ChildRounding = style.FrameRounding = style.PopupRounding = 0;
    style.ScrollbarRounding = style.GrabRounding = style.TabRounding = 0;
    // ImGui draws a border and its shadow only when the size is above zero, so the etched line
    // depends on these.
    style.WindowBorderSize = style.ChildBorderSize = style.PopupBorderSize = style.FrameBorderSize = 1;
    style.TabBorderSize = 1;
    applyColours(style.Colors);
}

}  // namespace vclimgui
