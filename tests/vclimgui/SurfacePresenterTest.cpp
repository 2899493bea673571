#include <gtest/gtest.h>

#include <vector>

#include "tests/vclimgui/RenderHarness.h"
#include "vclimgui/SurfacePresenter.h"

namespace vclimgui {
namespace {

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

struct Pixel {
    int x, y;
};

// Frames drawn into an offscreen window's surface one after another; each
// must send exactly the rectangles of the bands its pixels changed in.
TEST(SurfacePresenter, SendsOnlyTheBandsThatChangedAsWideAsTheirChanges) {
    testing::RenderHarness harness(100, 60);
    SDL_Window* window = &harness.desktop().window();
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    const int band = SurfacePresenter::bandRows;
    struct Frame {
        const char* name;
        std::vector<Pixel> changed;
        bool whole;
        std::vector<SDL_Rect> sent;
    } frames[] = {
        {"the first frame goes whole", {}, false, {{0, 0, 100, 60}}},
        {"nothing changed", {}, false, {}},
        {"one pixel", {{5, 3}}, false, {{5, 0, 1, band}}},
        {"a band as wide as its changes", {{10, 2}, {40, 9}}, false, {{10, 0, 31, band}}},
        {"two bands apart", {{1, 1}, {7, 2 * band + 1}}, false, {{1, 0, 1, band}, {7, 2 * band, 1, band}}},
        {"neighbouring bands alike merge", {{3, 1}, {3, band + 1}}, false, {{3, 0, 1, 2 * band}}},
        {"the last band is short", {{99, 59}}, false, {{99, 3 * band, 1, 60 - 3 * band}}},
        {"exposed: whole again", {}, true, {{0, 0, 100, 60}}},
    };
    SurfacePresenter presenter;
    Uint32 colour = 0x00102030;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.name);
        ++colour;
        for (Pixel p : frame.changed) static_cast<Uint32*>(surface->pixels)[p.y * surface->pitch / 4 + p.x] = colour;
        presenter.present(*window, frame.whole);
        ASSERT_EQ(presenter.sent().size(), frame.sent.size());
        for (std::size_t i = 0; i < frame.sent.size(); ++i) EXPECT_TRUE(presenter.sent()[i] == frame.sent[i]) << i;
    }
}

}  // namespace
}  // namespace vclimgui
