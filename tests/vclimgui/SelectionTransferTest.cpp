#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "vclimgui/SelectionTransfer.h"

namespace vclimgui {
namespace {

// The pieces a transfer sends, in order, up to its end.
std::vector<std::size_t> pieceSizes(SelectionTransfer& transfer) {
    std::vector<std::size_t> sizes;
    while (!transfer.done()) sizes.push_back(transfer.nextPiece().size());
    return sizes;
}

TEST(SelectionTransfer, PropertyLimitIsTheLongestRequestLessItsHeader) {
    // A server with big requests, as Xvfb and Xorg have, and one without.
    EXPECT_EQ(propertyLimit(4194303), 4194303u * 4 - 28);
    EXPECT_EQ(propertyLimit(65535), 65535u * 4 - 28);
    EXPECT_THROW(propertyLimit(0), std::invalid_argument);
    EXPECT_THROW(propertyLimit(7), std::invalid_argument);
}

TEST(SelectionTransfer, TextUpToTheLimitGoesWholeAndMoreInPiecesEndedByAnEmptyOne) {
    constexpr std::size_t limit = 10;
    const struct {
        std::size_t size;
        bool incremental;
        std::vector<std::size_t> pieces;
    } cases[] = {
        {0, false, {0}}, {9, false, {9}}, {10, false, {10}}, {11, true, {10, 1, 0}}, {30, true, {10, 10, 10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        SelectionTransfer transfer(std::make_shared<const std::string>(c.size, 'x'), limit);
        EXPECT_EQ(transfer.incremental(), c.incremental);
        EXPECT_EQ(pieceSizes(transfer), c.pieces);
        EXPECT_TRUE(transfer.nextPiece().empty());
    }
}

TEST(SelectionTransfer, PiecesJoinIntoTheTextEvenWhenTheSelectionMovesOn) {
    auto text = std::make_shared<std::string>();
    for (int i = 0; i < 100; ++i) *text += "line " + std::to_string(i) + "\n";
    const std::string original = *text;
    SelectionTransfer transfer(text, 64);
    std::string joined(transfer.nextPiece());
    // Text copied anew makes a new string; this one stays what was asked for.
    text.reset();
    while (!transfer.done()) joined += transfer.nextPiece();
    EXPECT_EQ(joined, original);
    EXPECT_THROW(SelectionTransfer(nullptr, 64), std::invalid_argument);
    EXPECT_THROW(SelectionTransfer(std::make_shared<const std::string>("x"), 0), std::invalid_argument);
}

}  // namespace
}  // namespace vclimgui
