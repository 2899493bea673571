/*
 * Keeps a memo's wrapped lines between frames and maps between lines and display rows. An update
 * compares the stored text with the memo's, reuses the unchanged lines at both ends, lays out the
 * rest and rebuilds the row table that lookups search.
 */
#include "vclimgui/MemoLayout.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "vclimgui/TextBox.h"

namespace vclimgui {

void MemoLayout::update(const TMemo& memo, ImFont& face) {
    const std::uint64_t revision = memo.LinesRevision();
    const int wrapWidth = memo.GetWrapWidth();
    const bool sameLook = &face == face_ && wrapWidth == wrapWidth_;
    if (sameLook && revision == revision_ && !lines_.empty()) return;

    const TStrings& lines = *memo.GetLines();
    const std::size_t count = static_cast<std::size_t>(std::max(lines.GetCount(), 1));
    const auto textOf = [&](std::size_t index) {
        return static_cast<int>(index) < lines.GetCount() ? lines.Get(static_cast<int>(index)).str() : std::string();
    };
    // The lines that stayed as they were at either end keep their rows, so
    // typing into one line lays out that line alone.
    std::size_t head = 0;
    std::size_t tail = 0;
    if (sameLook) {
        while (head < lines_.size() && head < count && lines_[head].Text() == textOf(head)) ++head;
        // The tail stops where the head ended, so no stored line is moved twice. When two equal
        // lines become three, the head takes both, the tail takes none and one line is laid out.
        while (tail < lines_.size() - head && tail < count - head &&
               lines_[lines_.size() - 1 - tail].Text() == textOf(count - 1 - tail))
            ++tail;
    }
    std::vector<TEditLine> laidOut;
    laidOut.reserve(count);
    std::move(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(head), std::back_inserter(laidOut));
    for (std::size_t index = head; index < count - tail; ++index)
        laidOut.emplace_back(textOf(index), widthIn(face), wrapWidth);
    std::move(lines_.end() - static_cast<std::ptrdiff_t>(tail), lines_.end(), std::back_inserter(laidOut));
    lines_ = std::move(laidOut);

    // Holds one entry more than there are lines, the last being the total. Lines of 1, 3 and 1
    // rows give 0, 1, 4, 5.
    firstRows_.assign(1, 0);
    for (const TEditLine& line : lines_) firstRows_.push_back(firstRows_.back() + line.RowCount());
    face_ = &face;
    wrapWidth_ = wrapWidth;
    revision_ = revision;
}

int MemoLayout::lineAtRow(std::int64_t row) const {
    const auto after = std::upper_bound(firstRows_.begin(), firstRows_.end(), row);
    return std::clamp(static_cast<int>(after - firstRows_.begin()) - 1, 0, std::max(lineCount() - 1, 0));
}

}  // namespace vclimgui
