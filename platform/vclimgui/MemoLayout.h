// A memo's lines laid out as the model lays them out (tabs at their stops,
// wrapped at the memo's wrap width) in the face the memo is drawn with, and
// the row each line starts at. Kept between frames and laid out again only
// where the lines changed, or wholly when the face or the wrap width did:
// a frame of a memo that holds a megabyte of text reads what an earlier
// frame laid out.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <vector>

#include "vcl/EditLayout.h"
#include "vcl/StdCtrls.h"

namespace vclimgui {

class MemoLayout {
public:
    void update(const TMemo& memo, ImFont& face);

    // At least one after an update: a memo without lines shows an empty one.
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const TEditLine& line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
    // The rows of the lines before the line; of every line at lineCount().
    std::int64_t firstRow(int index) const { return firstRows_[static_cast<std::size_t>(index)]; }
    // The line whose rows hold the row; the last line past them.
    int lineAtRow(std::int64_t row) const;

private:
    std::vector<TEditLine> lines_;
    std::vector<std::int64_t> firstRows_{0};
    const ImFont* face_ = nullptr;
    int wrapWidth_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace vclimgui
