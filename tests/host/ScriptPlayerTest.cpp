#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/script/ScriptPlayer.h"

namespace {

struct TPlayed {
    int Slices = 0;
    std::string Output;
};

// Plays the script headless with idle work of `slices` slices in the loop
// (-1: work that never ends).
TPlayed PlayWithIdleWork(const char* script, int slices) {
    TPlayed played;
    int left = slices;
    TListenerHandle work = AddIdleWork([&](std::int64_t) {
        if (left == 0) return false;
        ++played.Slices;
        return --left != 0;
    });
    std::ostringstream out;
    {
        TScriptPlayer player(ParseScript(script), nullptr, out);
        Application->Run();
        player.Finish();
    }
    work.Reset();
    played.Output = out.str();
    return played;
}

}  // namespace

TEST(ScriptPlayer, IdleLetsTheLoopRunIdleWorkToItsEnd) {
    struct TCase {
        const char* Script;
        int Slices;  // the work's
    };
    for (const TCase& c : {TCase{"idle\n", 1}, TCase{"idle\n", 5}, TCase{"idle\n", 200}, TCase{"wait 5\nidle\n", 40}}) {
        const TPlayed played = PlayWithIdleWork(c.Script, c.Slices);
        EXPECT_EQ(played.Slices, c.Slices) << c.Script;
        EXPECT_EQ(played.Output, "") << c.Script;
    }
    // Without it the script's end ends the loop with the work half done.
    EXPECT_LT(PlayWithIdleWork("wait 5\n", 40).Slices, 40);
}

TEST(ScriptPlayer, IdleFailsWhenTheWorkNeverEnds) {
    const TPlayed played = PlayWithIdleWork("wait 5\nidle\nwait 5\n", -1);
    EXPECT_EQ(played.Output, "line 2: idle work not done after 10000 passes of the loop\n");
}
