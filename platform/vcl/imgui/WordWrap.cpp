/*
 * Splits a line into byte ranges by repeatedly asking ImGui how much fits. Each pass must move
 * forward, or the loop would not end.
 */
#include "WordWrap.h"

#include <algorithm>

namespace vclimgui {

std::vector<TextRow> wrapText(ImFont& font, std::string_view line, int width) {
    std::vector<TextRow> rows;
    const char* begin = line.data();
    const char* end = begin + line.size();
    const char* at = begin;
    do {
        const char* stop = font.CalcWordWrapPositionA(1.0f, at, end, static_cast<float>(std::max(width, 1)));
        if (stop <= at && at < end) {
            // Not even one character fits: take one anyway.
            stop = at + 1;
            while (stop < end && (static_cast<unsigned char>(*stop) & 0xC0) == 0x80) ++stop;
        }
        // Blanks are trimmed only before a break; a row reaching the line's end keeps them.
        const char* rowEnd = stop;
        while (rowEnd > at && rowEnd[-1] == ' ' && stop < end) --rowEnd;
        rows.push_back({static_cast<std::size_t>(at - begin), static_cast<std::size_t>(rowEnd - begin)});
        // Skipping blanks here starts the next row on a word.
        at = stop;
        while (at < end && *at == ' ') ++at;
    } while (at < end);
    return rows;
}

}  // namespace vclimgui
