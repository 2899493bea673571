// Breaking a line of text into rows that fit a width, between words where
// it can (a word longer than the width breaks where it must).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <imgui.h>

namespace vclimgui {

struct TextRow {
    std::size_t begin = 0;  // byte offsets into the line
    std::size_t end = 0;
};

// At least one row, even for an empty line. Blanks where a row breaks are
// left out of both rows.
std::vector<TextRow> wrapText(ImFont& font, std::string_view line, int width);

}  // namespace vclimgui
