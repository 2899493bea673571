/*
 * Works out how many data bytes fit in one property request, then hands out a shared text whole or
 * in pieces of that size.
 */
#include "vclimgui/SelectionTransfer.h"

#include <algorithm>
#include <stdexcept>

namespace vclimgui {

namespace {
// A ChangeProperty request's fixed part, with the length word a big request adds.
constexpr std::size_t changePropertyHeader = 28;
}  // namespace

std::size_t propertyLimit(long maxRequestUnits) {
    // With 65535 units: 262140 bytes, less the 28 of the header, leaves 262112 for data.
    const std::size_t bytes = maxRequestUnits > 0 ? static_cast<std::size_t>(maxRequestUnits) * 4 : 0;
    if (bytes <= changePropertyHeader) throw std::invalid_argument("an X server's requests cannot be this short");
    return bytes - changePropertyHeader;
}

SelectionTransfer::SelectionTransfer(std::shared_ptr<const std::string> text, std::size_t limit)
    : text_(std::move(text)), limit_(limit) {
    if (!text_ || limit_ == 0) throw std::invalid_argument("a selection transfer needs text and room for it");
}

std::string_view SelectionTransfer::nextPiece() {
    if (done_) return {};
    if (!incremental()) {
        done_ = true;
        return *text_;
    }
    const std::size_t length = std::min(limit_, text_->size() - sent_);
    const std::string_view piece(text_->data() + sent_, length);
    sent_ += length;
    // Only the empty piece ends the transfer: 10 bytes with a limit of 4 go as 4, 4, 2 and 0.
    if (length == 0) done_ = true;
    return piece;
}

}  // namespace vclimgui
