// How the text of an X selection travels to the program that asked for it.
// A property set by one request holds what the server's longest request
// holds; more goes in pieces (the selection protocol's INCR transfer): the
// requestor deletes each piece as it has read it, the next one follows,
// and a piece of no bytes ends the transfer. This is the bookkeeping alone,
// without a display, so that its limits can be checked exactly.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace vclimgui {

// The most bytes of data one ChangeProperty request carries on a server
// whose longest request is that many 4-byte units.
std::size_t propertyLimit(long maxRequestUnits);

class SelectionTransfer {
public:
    // The text is shared: a selection taken over by new text while a
    // transfer runs still sends what was asked for.
    SelectionTransfer(std::shared_ptr<const std::string> text, std::size_t limit);

    // Whether the text goes in pieces, announced by its size.
    bool incremental() const { return text_->size() > limit_; }
    std::size_t size() const { return text_->size(); }
    // The whole text for one property, or the next piece of an incremental
    // transfer: at most the limit, then an empty piece, after which the
    // transfer is done.
    std::string_view nextPiece();
    bool done() const { return done_; }

private:
    std::shared_ptr<const std::string> text_;
    std::size_t limit_;
    std::size_t sent_ = 0;
    bool done_ = false;
};

}  // namespace vclimgui
