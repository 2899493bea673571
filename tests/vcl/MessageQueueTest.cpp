// The input queue: messages come out in the order they were posted, however
// posting and taking interleave, and a destroyed object's messages are
// dropped from those still waiting only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/Messages.h"

namespace {

// Plays a script on a queue: 'p' posts the next number, 't' takes one,
// 'c' clears; returns what was taken.
std::vector<int> Play(TMessageQueue& queue, const std::string& script) {
    std::vector<int> taken;
    int posted = 0;
    for (char step : script) {
        if (step == 'p') queue.Post(InputMessage(TInputMessage::imClick, nullptr, ++posted));
        if (step == 't') taken.push_back(queue.Take().X);
        if (step == 'c') queue.Clear();
    }
    return taken;
}

TEST(MessageQueue, TakesInTheOrderPostedHoweverPostsAndTakesInterleave) {
    struct Case {
        std::string script;
        std::vector<int> taken;
        std::size_t left;
    };
    const Case cases[] = {
        {"pppttt", {1, 2, 3}, 0},
        {"ptptpt", {1, 2, 3}, 0},
        {"pppptpptttt", {1, 2, 3, 4, 5}, 1},
        {"pppppttpptptt", {1, 2, 3, 4, 5}, 3},
        {"ppptcppt", {1, 4}, 1},
    };
    for (const Case& c : cases) {
        TMessageQueue queue;
        EXPECT_EQ(Play(queue, c.script), c.taken) << c.script;
        EXPECT_EQ(queue.Size(), c.left) << c.script;
        EXPECT_EQ(queue.Empty(), c.left == 0) << c.script;
    }
}

TEST(MessageQueue, ForgetDropsTheWaitingMessagesOfTheObjectAsTargetOrItem) {
    TComponent gone(nullptr), stays(nullptr);
    TMessageQueue queue;
    queue.Post(InputMessage(TInputMessage::imClick, &gone, 1));
    queue.Post(InputMessage(TInputMessage::imClick, &stays, 2));
    queue.Post(InputMessage(TInputMessage::imClick, &gone, 3));
    EXPECT_EQ(queue.Take().X, 1);
    queue.Post(ItemMessage(TInputMessage::imSelectNode, &stays, &gone));
    queue.Post(InputMessage(TInputMessage::imClick, &stays, 5));
    queue.Forget(&gone);
    ASSERT_EQ(queue.Size(), 2u);
    EXPECT_EQ(queue.Take().X, 2);
    EXPECT_EQ(queue.Take().X, 5);
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
