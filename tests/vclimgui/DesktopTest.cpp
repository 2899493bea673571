/*
 * Checks an offscreen desktop from the outside: the pixels of its frames, the PNG written from
 * them, the input it reports and the order its frame calls must keep. The drawing tests hand a
 * callback to a RenderHarness and compare pixels of the image it returns. The input tests push SDL
 * events into the queue and read them back through waitInput, after one call with no wait has
 * emptied it. The rest go through misuse: calls out of order, a frame left open at destruction and
 * options that cannot work.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "tests/vclimgui/RenderHarness.h"
#include "vclimgui/PixelDraw.h"

namespace vclimgui {
namespace {

using namespace std::chrono_literals;
using testing::px;
using testing::RenderHarness;

TEST(Desktop, OffscreenFrameHasTheWindowSizeAndTheBackground) {
    RenderHarness harness(320, 200);
    EXPECT_TRUE(harness.desktop().softwareRendering());
    EXPECT_EQ(harness.desktop().size(), (Size{320, 200}));
    Image image = harness.render([](ImDrawList&) {});
    EXPECT_EQ(image.width(), 320);
    EXPECT_EQ(image.height(), 200);
    // The bottom right corner has the last valid indices of a 320 x 200 image, so a background
    // that stopped short of either edge would show here.
    EXPECT_EQ(image.pixel(319, 199), (Rgba{0x12, 0x34, 0x56, 0xFF}));
}

TEST(Desktop, PngOfAFrameReadsBackWithItsSizeAndPixels) {
    RenderHarness harness(150, 76);
    Image image = harness.render([](ImDrawList& dl) { fillRect(dl, {10, 20, 30, 40}, rgb(0xFF, 0x80, 0x00)); });
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "vclimgui_tests_frame.png";
    writePng(image, path);

    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb_image deliver four bytes a pixel whatever the file holds, which the
    // offset below relies on.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> png(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                             &stbi_image_free);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(width, 150);
    EXPECT_EQ(height, 76);
    // Row 25, column 15: (25 * 150 + 15) * 4 = 15060 bytes in, a point within the filled
    // rectangle.
    const stbi_uc* inside = png.get() + (25 * 150 + 15) * 4;
    EXPECT_EQ((Rgba{inside[0], inside[1], inside[2], inside[3]}), (Rgba{0xFF, 0x80, 0x00, 0xFF}));
    std::filesystem::remove(path);

    EXPECT_THROW(writePng(image, "/nonexistent-dir/frame.png"), std::runtime_error);
}

TEST(Desktop, ImGuisOwnWindowsWearTheClassicLook) {
    RenderHarness harness;
    Image image = harness.render([](ImDrawList&) {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::SetNextWindowSize(ImVec2(120, 60));
        ImGui::Begin("classic", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoSavedSettings);
        ImGui::TextUnformatted("Text");
        ImGui::End();
    });
    // The window covers 10 to 130 across and 10 to 70 down, so this point is clear of both its
    // border and its text.
    EXPECT_EQ(image.pixel(100, 50), px(palette::buttonFace));
    EXPECT_EQ(image.pixel(10, 40), px(palette::buttonShadow));  // square 1-px border
    EXPECT_EQ(image.pixel(10, 10), px(palette::buttonShadow));  // no rounding
}

TEST(Desktop, QuitAndCloseAreReportedNotActedOn) {
    RenderHarness harness;
    Desktop& desktop = harness.desktop();
    desktop.waitInput(0ms);  // whatever creating the window queued

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    InputReport report = desktop.waitInput(5s);
    EXPECT_TRUE(report.anyEvent);
    EXPECT_TRUE(report.quitRequested);
    EXPECT_FALSE(report.closeRequested);

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(&desktop.window());
    SDL_PushEvent(&close);
    report = desktop.waitInput(5s);
    EXPECT_TRUE(report.closeRequested);
    // Each wait reports only its own events: the quit of the wait before is not carried over.
    EXPECT_FALSE(report.quitRequested);

    EXPECT_EQ(harness.render([](ImDrawList&) {}).width(), 200);  // still drawing
}

TEST(Desktop, IdleWaitEndsAtTheTimeoutWithNothing) {
    RenderHarness harness;
    harness.desktop().waitInput(0ms);
    const InputReport report = harness.desktop().waitInput(20ms);
    EXPECT_FALSE(report.anyEvent);
    EXPECT_FALSE(report.fontsChanged);
}

TEST(Desktop, FrameCallsOutOfOrderAreClearErrors) {
    RenderHarness harness;
    Desktop& desktop = harness.desktop();
    EXPECT_THROW(desktop.canvas(), std::logic_error);
    EXPECT_THROW(desktop.endFrame(), std::logic_error);
    // With a frame open the rules turn round: canvas and endFrame needed one, while beginFrame and
    // waitInput now refuse to run.
    desktop.beginFrame();
    EXPECT_THROW(desktop.beginFrame(), std::logic_error);
    EXPECT_THROW(desktop.waitInput(0ms), std::logic_error);
    desktop.endFrame();
    EXPECT_FALSE(desktop.inFrame());
}

TEST(Desktop, ClosingInTheMiddleOfAFrameIsSafe) {
    auto harness = std::make_unique<RenderHarness>();
    // Both the frame and an ImGui window are still open at the reset. Nothing is asserted; the
    // test passes if the destructor gets through.
    harness->desktop().beginFrame();
    ImGui::Begin("left open");
    harness.reset();
}

TEST(Desktop, BadOptionsAreClearErrors) {
    DesktopOptions tiny;
    tiny.width = 0;
    EXPECT_THROW(Desktop{tiny}, std::invalid_argument);
    DesktopOptions noFont;
    noFont.fonts.sans.bold = "/nonexistent/Bold.ttf";
    EXPECT_THROW(Desktop{noFont}, std::runtime_error);
}

}  // namespace
}  // namespace vclimgui
