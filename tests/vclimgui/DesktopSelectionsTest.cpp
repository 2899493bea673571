// The desktop's clipboard and primary selection on a real X server, read
// back and filled by another program (xclip) as a user's programs would.
#include <gtest/gtest.h>

// After the test's own headers: Xlib's macros (None, Bool) would break them.
#include <SDL_syswm.h>

#include <chrono>
#include <memory>
#include <string>

#include "tests/vclimgui/XvfbServer.h"
#include "vclimgui/Desktop.h"
#include "vclimgui/DesktopClipboard.h"
#include "vclimgui/XSelections.h"

namespace vclimgui {
namespace {

using namespace std::chrono_literals;
using testing::runProgram;
using testing::XvfbServer;

// Lines that tell where in the text each byte belongs, cut to the size.
std::string numberedText(std::size_t size) {
    std::string text;
    text.reserve(size + 32);
    for (int line = 0; text.size() < size; ++line) text += "line " + std::to_string(line) + "\n";
    text.resize(size);
    return text;
}

class DesktopSelections : public ::testing::Test {
protected:
    // The X events go to the selections as the renderer routes them.
    void pump() {
        desktop.waitInput(10ms, [this](const SDL_Event& event) { x->handle(event); });
    }
    std::string readBack(const char* selection) {
        const testing::ProgramRun run = runProgram({"xclip", "-o", "-selection", selection}, "", [this] { pump(); });
        EXPECT_EQ(run.exitCode, 0);
        return run.output;
    }

    XvfbServer server;  // first: the desktop opens on it
    Desktop desktop{DesktopOptions{.width = 320, .height = 200}};
    std::unique_ptr<XSelections> x = XSelections::open(desktop.window());
    DesktopClipboard clipboard{x.get(), Selection::Clipboard};
    DesktopClipboard primary{x.get(), Selection::Primary};
};

TEST_F(DesktopSelections, CopiesUpToTheLimitAndFarOverItReachOtherProgramsWhole) {
    ASSERT_NE(x, nullptr);
    const std::size_t limit = x->singlePropertyLimit();
    const unsigned long errorsBefore = XErrorReport::reported();
    for (std::size_t size : {std::size_t{0}, std::size_t{12}, limit - 1, limit, limit + 1, 2 * limit + 12345}) {
        SCOPED_TRACE(size);
        const std::string text = numberedText(size);
        Clipboard()->SetAsText(text);
        const std::string got = readBack("clipboard");
        EXPECT_EQ(got.size(), size);
        EXPECT_TRUE(got == text);
        EXPECT_TRUE(Clipboard()->GetAsText().str() == text);
    }
    // Read again once a transfer in pieces has ended.
    EXPECT_EQ(readBack("clipboard").size(), 2 * limit + 12345);
    EXPECT_EQ(XErrorReport::reported(), errorsBefore);
}

TEST_F(DesktopSelections, ThePrimarySelectionIsHeldApartFromTheClipboard) {
    PrimarySelection()->SetAsText("selected words");
    Clipboard()->SetAsText("copied text");
    EXPECT_EQ(readBack("primary"), "selected words");
    EXPECT_EQ(readBack("clipboard"), "copied text");
    EXPECT_EQ(PrimarySelection()->GetAsText(), "selected words");
}

TEST_F(DesktopSelections, TextAnotherProgramCopiesIsPastedAndEndsOurs) {
    Clipboard()->SetAsText("ours");
    PrimarySelection()->SetAsText("our selection");
    // xclip stays behind, serving the selection, until the server ends.
    for (const char* selection : {"clipboard", "primary"})
        EXPECT_EQ(runProgram({"xclip", "-i", "-selection", selection}, std::string("theirs: ") + selection,
                             [this] { pump(); })
                      .exitCode,
                  0);
    // Taken over: our copies are let go, and theirs are read from them.
    for (int turn = 0; turn < 500 && x->ownedText(Selection::Clipboard); ++turn) pump();
    for (int turn = 0; turn < 500 && x->ownedText(Selection::Primary); ++turn) pump();
    EXPECT_FALSE(x->ownedText(Selection::Clipboard));
    EXPECT_FALSE(x->ownedText(Selection::Primary));
    EXPECT_EQ(Clipboard()->GetAsText(), "theirs: clipboard");
    EXPECT_EQ(PrimarySelection()->GetAsText(), "theirs: primary");
}

TEST_F(DesktopSelections, ErrorsTheServerSendsAreReportedAndSurvived) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(&desktop.window(), &info));
    Display* display = info.info.x11.display;
    const unsigned long before = XErrorReport::reported();
    // No window has this number: the server answers BadWindow.
    const unsigned char byte = 'x';
    XChangeProperty(display, 0x1FFFFFFF, XA_PRIMARY, XA_STRING, 8, PropModeReplace, &byte, 1);
    XSync(display, False);
    EXPECT_EQ(XErrorReport::reported(), before + 1);
    // And the connection still serves.
    Clipboard()->SetAsText("still here");
    EXPECT_EQ(readBack("clipboard"), "still here");
}

}  // namespace
}  // namespace vclimgui
